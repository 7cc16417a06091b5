#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/IFeatureUnloadScheduler.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"

// The pending teardowns by key, each a real-time wait on the frame loop that its key's next Cancel or
// Schedule cancels. Teardowns still pending when the scheduler goes never run.
class FeatureUnloadScheduler final : public IFeatureUnloadScheduler, public engine::IDisposable {
 public:
  using Interfaces = engine::di::Implements<IFeatureUnloadScheduler, engine::IDisposable>;

  FeatureUnloadScheduler() = default;
  ~FeatureUnloadScheduler() override;
  FeatureUnloadScheduler(const FeatureUnloadScheduler&) = delete;
  FeatureUnloadScheduler& operator=(const FeatureUnloadScheduler&) = delete;

  void Cancel(const std::string& key) override;
  // Cancels every pending teardown; none runs afterwards.
  void Dispose() override;
  void Schedule(const std::string& key, float delaySeconds, std::function<void()> teardown) override;

  // Whether a teardown of `key` is waiting.
  bool IsScheduled(const std::string& key) const { return pending_.contains(key); }

 private:
  std::map<std::string, engine::CancellationTokenSource, std::less<>> pending_;
  // Cleared when the scheduler goes, so a wait that ends afterwards finds nothing to touch.
  std::shared_ptr<FeatureUnloadScheduler*> self_ = std::make_shared<FeatureUnloadScheduler*>(this);
};
