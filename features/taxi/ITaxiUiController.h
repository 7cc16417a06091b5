#pragma once

#include <string>

#include "engine/task/TaskFwd.h"

// The taxi's rides and their tile choice popup.
class ITaxiUiController {
 public:
  virtual ~ITaxiUiController() = default;
  // Hides the tile choice popup; nothing when none is open or loaded.
  virtual void HideTaxiPopup() = 0;
  // Loads the tile choice popup ("feature_taxi") when needed and opens it for the quest's targets; false
  // when the popup is unavailable.
  virtual engine::Task<bool> ShowTaxiPopup(std::string questId) = 0;
  // A ride to the tile. Refused with a quick message in jail without escape, while the hero is not at rest
  // or without a ride left; short of energy it opens the not-enough flow. Otherwise the ride's energy and
  // one ride are spent, the recovery starts, the popup closes, the camera glides to the tile and the hero
  // is taken there. True when the ride was taken.
  virtual bool TryRide(const std::string& tileId) = 0;
  // The current district's rides left, after the recovery due so far.
  virtual int RidesLeft() = 0;
};
