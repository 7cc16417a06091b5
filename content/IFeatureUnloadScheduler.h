#pragma once

#include <functional>
#include <string>

// Tears a feature's loaded content down some time after it was closed, unless it opens again first.
class IFeatureUnloadScheduler {
 public:
  virtual ~IFeatureUnloadScheduler() = default;
  // Drops the pending teardown of `key`, if any.
  virtual void Cancel(const std::string& key) = 0;
  // Runs `teardown` once `delaySeconds` of real time have passed, unless Cancel(key) or a newer Schedule of
  // the same key comes first; the newer one replaces it.
  virtual void Schedule(const std::string& key, float delaySeconds, std::function<void()> teardown) = 0;
};
