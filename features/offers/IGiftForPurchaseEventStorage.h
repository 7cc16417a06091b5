#pragma once

class IGiftForPurchaseEventStorage {
 public:
  virtual ~IGiftForPurchaseEventStorage() = default;
  virtual bool IsRewardClaimed() const = 0;
};
