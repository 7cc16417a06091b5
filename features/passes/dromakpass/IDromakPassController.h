#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/playevents/ShopData.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/BattlePassLineModel.h"

// The seasonal Dromak pass: BPexp gains become progress over a free line 0 and a pass line 1.
class IDromakPassController {
 public:
  virtual ~IDromakPassController() = default;
  virtual std::int32_t Progress() const = 0;
  virtual std::int32_t CurrentLevel() const = 0;
  // Line 1 is unlocked (the regular pass or pass plus).
  virtual bool HasRegularPass() const = 0;
  virtual bool HasPremiumPass() const = 0;
  virtual bool IsUnlocked() const = 0;
  virtual bool WasButtonTooltipShown() const = 0;
  virtual void MarkButtonTooltipShown() = 0;
  // Starts the pass; runs once, later calls change nothing.
  virtual void Initialize() = 0;
  virtual void AddBPexp(std::int32_t amount) = 0;
  virtual bool TryClaimReward(std::pair<std::int32_t, std::int32_t> position) = 0;
  virtual void ClaimAllRewards() = 0;
  virtual std::vector<BattlePassLineModel> GetDromakPassLines() const = 0;
  virtual bool CanClaimReward() const = 0;
  virtual engine::Task<bool> TryUnlockPremiumAsync(std::function<void(bool)> onPurchased) = 0;
  virtual engine::Task<bool> TryUnlockPassPlusAsync(std::function<void(bool)> onPurchased) = 0;
  virtual engine::Task<bool> TryUnlockUpgradeAsync(std::function<void(bool)> onPurchased) = 0;
  virtual ShopData GetPremiumShopData() const = 0;
  virtual ShopData GetPassPlusShopData() const = 0;
  virtual ShopData GetUpgradeShopData() const = 0;
  virtual std::int32_t GetPassPlusExpBonus() const = 0;
  virtual std::int32_t GetPassPlusExpBoostPercent() const = 0;
  virtual bool HasActiveSeason() const = 0;
  virtual engine::TimeSpan GetTimeUntilSeasonEnd() const = 0;
  virtual bool TryBuyLevel(std::int32_t& costUSD) = 0;
  virtual bool CanBuyLevel(std::int32_t& costUSD) const = 0;
  virtual bool TryGetBuyLevelCost(std::int32_t& costUSD) const = 0;
  // The free and pass reward ids of the next level; (none, none) when there is none.
  virtual std::pair<std::optional<std::string>, std::optional<std::string>> GetNextLevelRewardIds() const = 0;
  virtual std::int32_t GetInfiniteRewardCount() const = 0;
  virtual std::int32_t GetInfiniteRewardProgress() const = 0;
  virtual std::int32_t GetInfiniteRewardRequired() const = 0;
  virtual std::string GetInfiniteRewardId() const = 0;
  virtual std::int32_t GetClaimedInfiniteRewardsCount() const = 0;
  virtual void ClaimInfiniteRewards() = 0;
  virtual bool HasPreviousSeasonRewardsToShow() const = 0;
  virtual bool TryShowPreviousSeasonRewards() = 0;
  virtual engine::Event<>& OnProgressChanged() = 0;
  // Raised before OnProgressChanged.
  virtual engine::Event<>& OnLevelUp() = 0;
  virtual engine::Event<>& OnPreviousSeasonRewardsBecameAvailable() = 0;
  // The season check of the start, also run by the developer command.
  virtual void CheckSeason() = 0;
};
