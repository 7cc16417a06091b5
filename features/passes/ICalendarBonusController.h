#pragma once

// The calendar (login) bonus.
class ICalendarBonusController {
 public:
  virtual ~ICalendarBonusController() = default;
  // A reward is ready to claim now.
  virtual bool CanClaimReward() const = 0;
};
