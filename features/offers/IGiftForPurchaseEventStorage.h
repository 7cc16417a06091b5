#pragma once

// Whether the first-purchase gift was granted; saved.
class IGiftForPurchaseEventStorage {
 public:
  virtual ~IGiftForPurchaseEventStorage() = default;
  virtual bool IsRewardClaimed() const = 0;
  // Sets the flag and queues a save when it was not set, and says so; a second marking changes nothing.
  virtual bool TryMarkRewardClaimed() = 0;
};
