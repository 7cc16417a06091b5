#include "content/FeatureUnloadScheduler.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace feature_unload_scheduler {

engine::Task<> RunAfter(std::weak_ptr<FeatureUnloadScheduler*> owner, std::string key, float delaySeconds,
                        std::function<void()> teardown, engine::CancellationToken token) {
  try {
    engine::Wait wait = engine::Delay(delaySeconds, engine::TimeKind::Realtime, token);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  const auto scheduler = owner.lock();
  // A wait that ended in the frame of its cancellation is cancelled all the same.
  if (!scheduler || !*scheduler || token.IsCancellationRequested()) co_return;
  // Removed before the teardown runs, so that it may schedule its own key again.
  (*scheduler)->Cancel(key);
  engine::Log::Info("[FeatureUnload] '" + key + "' teardown NOW");
  if (!teardown) co_return;
  try {
    teardown();
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

}  // namespace feature_unload_scheduler

FeatureUnloadScheduler::~FeatureUnloadScheduler() {
  *self_ = nullptr;
  for (auto& [key, cts] : pending_) cts.Cancel();
}

void FeatureUnloadScheduler::Dispose() {
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& [key, cts] : pending) cts.Cancel();
}

void FeatureUnloadScheduler::Cancel(const std::string& key) {
  const auto it = pending_.find(key);
  if (it == pending_.end()) return;
  // Erased first: a cancellation callback that schedules the key again finds it free.
  engine::CancellationTokenSource cts = it->second;
  pending_.erase(it);
  cts.Cancel();
}

void FeatureUnloadScheduler::Schedule(const std::string& key, float delaySeconds,
                                      std::function<void()> teardown) {
  Cancel(key);
  engine::Log::Info(fmt::format("[FeatureUnload] '{0}' scheduled: teardown in {1:.0f}s", key, delaySeconds));
  const engine::CancellationToken token = pending_[key].Token();
  engine::Task<> run =
      feature_unload_scheduler::RunAfter(self_, key, delaySeconds, std::move(teardown), token);
  run.Forget();
}
