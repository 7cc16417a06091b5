#pragma once

#include <string>

#include "engine/serialization/Record.h"

// A row of the Maps config: one district's ring of tile ids, in district order.
struct MapsData {
  // The district's map id; unique.
  std::string Id;
  // The ring's tile ids in ring order, separated by commas; empty entries are dropped.
  std::string Values;
  // The reward factor of the district's rouble packs in the shop; a row without one leaves them as they
  // are.
  float IapProductsModifier = 1;

  DROMAK_RECORD(MapsData, Id, Values, IapProductsModifier)

  friend bool operator==(const MapsData&, const MapsData&) = default;
};
