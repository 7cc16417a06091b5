#include "engine/task/Routine.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/collections/ScratchList.h"

namespace engine {

namespace detail {

void RoutineRecord::Stop() {
  if (ended) return;
  if (executing) {
    stopRequested = true;
    return;
  }
  auto frame = std::exchange(this->frame, {});
  ended = true;
  // The frame's promise holds a reference to this record; keep it while ending.
  std::shared_ptr<RoutineRecord> keep =
      frame ? std::coroutine_handle<RoutinePromise>::from_address(frame.address()).promise().record : nullptr;
  if (frame) frame.destroy();
  End();
}

void RoutineRecord::End() {
  ended = true;
  if (host) {
    auto* owner = std::exchange(host, nullptr);
    owner->Forget(this);
  }
  if (completion) completion->TrySetResult();
}

Routine RoutinePromise::get_return_object() noexcept {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept {
  auto record = std::move(handle.promise().record);
  auto error = std::move(handle.promise().error);
  handle.destroy();
  if (!record) return;
  record->frame = {};
  record->executing = false;
  if (error && !IsCancellation(error)) UnobservedTaskFailures::Report(error);
  record->End();
}

}  // namespace detail

Task<> RoutineHandle::Completion() const {
  if (!record_ || record_->ended) return CompletedTask();
  if (!record_->completion) record_->completion.emplace();
  return record_->completion->Task();
}

RoutineHost::RoutineHost(std::string name) : name_(std::move(name)) {}

RoutineHost::~RoutineHost() {
  StopAllRoutines();
  // A routine whose code destroyed its host ends at its next suspension, with no host to tell.
  for (auto& record : records_) record->host = nullptr;
}

RoutineHandle RoutineHost::StartRoutine(Routine routine) {
  DROMAK_ASSERT_MAIN_THREAD();
  if (!routine.handle_) return {};
  if (!CanStartRoutines()) {
    Log::Warning("[Routine] Can't start a routine on '" + name_ + "': it is inactive.");
    return {};
  }
  auto frame = std::exchange(routine.handle_, {});
  auto record = std::make_shared<detail::RoutineRecord>();
  record->frame = frame;
  record->host = this;
  frame.promise().record = record;
  records_.push_back(record);
  record->executing = true;
  frame.resume();
  return RoutineHandle(std::move(record));
}

void RoutineHost::StopRoutine(const RoutineHandle& handle) {
  if (handle.record_ && handle.record_->host == this) handle.record_->Stop();
}

void RoutineHost::StopAllRoutines() {
  // One at a time: a destructor run by a stop may start or stop routines here.
  if (!records_.empty()) {
    ScratchList<std::shared_ptr<detail::RoutineRecord>> pending;
    pending->assign(records_.begin(), records_.end());
    for (auto& record : *pending) record->Stop();
  }
  // Whatever runs now was started while stopping, or is stopping at its next suspension. The token handed
  // out is cancelled; the next call makes a fresh one.
  if (auto token = std::exchange(token_, std::nullopt)) token->Cancel();
}

void RoutineHost::Forget(detail::RoutineRecord* record) {
  std::erase_if(records_, [record](const auto& r) { return r.get() == record; });
}

RoutineHost& RoutineHost::App() {
  // Never destroyed: its routines would otherwise be destroyed after the systems they use.
  static auto* host = new RoutineHost("App");
  return *host;
}

}  // namespace engine
