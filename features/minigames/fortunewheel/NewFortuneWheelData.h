#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// One segment of the fortune wheel; the row's position in the WheelOfFortune table is the segment index.
struct NewFortuneWheelData {
  // Position in the table's list of reward ids whose reward this segment gives (normally its own row).
  std::int32_t Segment = 0;
  // The reward container in the lootbox catalogue.
  std::string RewardsID;
  // Base weight of the draw; a negative value counts as 0.
  float Weight = 0;
  // Added to the current weight after every spin that lands elsewhere; a negative value counts as 0.
  float WeightMod = 0;
  // Above 0: a spin onto this segment or the one before it stops close to their border.
  std::int32_t OnTheEdge = 0;

  DROMAK_RECORD(NewFortuneWheelData, Segment, RewardsID, Weight, WeightMod, OnTheEdge)

  friend bool operator==(const NewFortuneWheelData&, const NewFortuneWheelData&) = default;
};
