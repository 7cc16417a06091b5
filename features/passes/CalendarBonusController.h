#pragma once

#include "features/passes/ICalendarBonusController.h"

// Least form until CalendarBonusScreenController exists. No reward is ready.
class CalendarBonusController final : public ICalendarBonusController {
 public:
  bool CanClaimReward() const override { return false; }
};
