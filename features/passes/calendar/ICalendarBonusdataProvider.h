#pragma once

#include <optional>
#include <string>

#include "core/playevents/ShopData.h"
#include "engine/DateTime.h"
#include "features/passes/IBattlePassDataProvider.h"

// The calendar's lines for the pass engine, and the week's settings read from the first row of the
// WeekCalendarBonus table.
class ICalendarBonusdataProvider : public IBattlePassDataProvider {
 public:
  // The length of one calendar period.
  virtual engine::TimeSpan GetTimeForReset() = 0;
  virtual ShopData GetPremiumShopData() = 0;
  // Empty when the feature has no unlock condition.
  virtual std::optional<std::string> GetUnlockConditionId() = 0;
};
