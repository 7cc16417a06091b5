#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/playevents/ShopData.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/BattlePassLineModel.h"

// The weekly calendar bonus: one day of progress per period up to seven, a free line 0 and a premium
// line 1 bought for the current week.
class ICalendarBonusController {
 public:
  virtual ~ICalendarBonusController() = default;
  // Days reached in the current week, 1 to 7.
  virtual std::int32_t Progress() const = 0;
  virtual std::int32_t MaxLevel() const = 0;
  virtual bool IsPremium() const = 0;
  // One day step, then a new week when it is due.
  virtual void GrantDailyProgress() = 0;
  virtual void ResetIfNeeded() = 0;
  // Buys the premium line; `onPurchased` hears the outcome before the line unlocks.
  virtual engine::Task<bool> TryUnlockPremiumAsync(std::function<void(bool)> onPurchased) = 0;
  // Binds the pass and starts the day loop; runs once.
  virtual void Initialize() = 0;
  // (day counted from 1, line).
  virtual bool TryClaimReward(std::pair<std::int32_t, std::int32_t> position) = 0;
  // The pass save was loaded or replaced, a day was stepped or the premium line unlocked.
  virtual engine::Event<>& OnProgressChanged() = 0;
  // The time left of the current period, as the game clock writes it.
  virtual engine::Event<const std::string&>& OnTimerChanged() = 0;
  virtual void ClaimAllRewards() = 0;
  virtual ShopData GetPremiumShopData() const = 0;
  virtual void HandleItemPurchased(const std::string& id) = 0;
  virtual std::vector<BattlePassLineModel> GetCalendarBonusLines() const = 0;
  // A reward is ready to claim now.
  virtual bool CanClaimReward() const = 0;
  virtual bool IsUnlockConditionSatisfied() const = 0;
};
