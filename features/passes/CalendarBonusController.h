#pragma once

#include "features/passes/ICalendarBonusController.h"

// The least form until the calendar bonus lands: no reward is ready.
class CalendarBonusController final : public ICalendarBonusController {
 public:
  bool CanClaimReward() const override { return false; }
};
