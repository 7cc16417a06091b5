#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/playevents/ShopData.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/BattlePassLineModel.h"

// The PvP pass of the running season: season points climb a free and a premium reward line, with a repeating
// bonus reward past the last level; three products unlock the premium line and the pass plus.
class IPvpPassController {
 public:
  virtual ~IPvpPassController() = default;
  // Raised on a season reset, a bonus claim, an applied purchase and a replaced pass save.
  virtual engine::Event<>& OnProgressChanged() = 0;
  // The premium line is unlocked.
  virtual bool HasPass() const = 0;
  virtual bool HasPassPlus() const = 0;
  virtual std::int32_t Progress() const = 0;
  virtual std::int32_t CurrentLevel() const = 0;
  virtual std::int32_t MaxLevel() const = 0;
  virtual std::int32_t NextLevelProgress() const = 0;
  virtual std::vector<BattlePassLineModel> GetLines() const = 0;
  virtual bool CanClaimReward() const = 0;
  // `level` counts from 0.
  virtual bool TryClaimReward(std::int32_t level, std::int32_t line) = 0;
  virtual void ClaimAllRewards() = 0;
  virtual std::int32_t GetInfiniteRewardCount() const = 0;
  virtual std::int32_t GetInfiniteRewardProgress() const = 0;
  virtual std::int32_t GetInfiniteRewardRequired() const = 0;
  virtual std::string GetInfiniteRewardId() const = 0;
  virtual std::int32_t GetClaimedInfiniteRewards() const = 0;
  virtual bool IsInfiniteRewardAvailable() const = 0;
  virtual void ClaimInfiniteRewards() = 0;
  virtual bool TryGetBuyLevelCost(std::int32_t& costUsd) const = 0;
  virtual bool TryBuyLevel() = 0;
  virtual std::int32_t GetPassPlusStartPoints() const = 0;
  virtual std::int32_t GetPassPlusBoostPercent() const = 0;
  virtual ShopData GetPremiumShopData() const = 0;
  virtual ShopData GetPassPlusShopData() const = 0;
  virtual ShopData GetUpgradeShopData() const = 0;
  virtual engine::Task<bool> TryUnlockPassAsync(std::function<void(bool)> onPurchased) = 0;
  virtual engine::Task<bool> TryUnlockPassPlusAsync(std::function<void(bool)> onPurchased) = 0;
  virtual engine::Task<bool> TryUpgradeToPassPlusAsync(std::function<void(bool)> onPurchased) = 0;
};
