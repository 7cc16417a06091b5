#include "sdk/core/FakeRecorder.h"

namespace sdk {

void FakeRecorder::Record(std::string name, nlohmann::json args) {
  std::lock_guard lock(mutex_);
  calls_.push_back({std::move(name), std::move(args)});
}

std::vector<FakeCall> FakeRecorder::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<FakeCall> FakeRecorder::Calls(std::string_view name) const {
  std::lock_guard lock(mutex_);
  std::vector<FakeCall> out;
  for (const auto& call : calls_)
    if (call.name == name) out.push_back(call);
  return out;
}

std::vector<std::string> FakeRecorder::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const auto& call : calls_) out.push_back(call.name);
  return out;
}

std::size_t FakeRecorder::Count(std::string_view name) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& call : calls_)
    if (call.name == name) ++n;
  return n;
}

std::size_t FakeRecorder::Size() const {
  std::lock_guard lock(mutex_);
  return calls_.size();
}

void FakeRecorder::Bump(std::string_view counter, std::int64_t by) {
  std::lock_guard lock(mutex_);
  auto it = counters_.find(counter);
  if (it == counters_.end())
    counters_.emplace(std::string(counter), by);
  else
    it->second += by;
}

std::int64_t FakeRecorder::Counter(std::string_view counter) const {
  std::lock_guard lock(mutex_);
  auto it = counters_.find(counter);
  return it == counters_.end() ? 0 : it->second;
}

void FakeRecorder::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
  counters_.clear();
}

}  // namespace sdk
