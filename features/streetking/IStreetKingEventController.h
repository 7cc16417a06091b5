#pragma once

#include <cstdint>

// The street-king league as the fight end window reads it.
class IStreetKingEventController {
 public:
  virtual ~IStreetKingEventController() = default;
  // The points earned in the current fight, from the league's save.
  virtual std::int32_t GetPointsEarnedThisFight() const = 0;
  // True while a run of the configured event is active and the events calendar holds that event active.
  virtual bool IsScoringActive() const = 0;
};
