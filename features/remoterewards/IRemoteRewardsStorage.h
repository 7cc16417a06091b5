#pragma once

#include <string>
#include <vector>

// The gift entries granted and not yet confirmed to the backend, kept across launches. Main thread.
class IRemoteRewardsStorage {
 public:
  virtual ~IRemoteRewardsStorage() = default;
  // The backend's own entries, in the order they were granted.
  virtual std::vector<std::string> GrantedRewards() const = 0;
  // Replaces the entries and writes them to disk at once, before the caller goes on.
  virtual void SetGrantedRewards(std::vector<std::string> rewards) = 0;
};
