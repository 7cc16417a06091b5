#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"

// Laps, movement rolls and jail escapes, by district. Both lists grow by one entry per event and are
// never shortened: the saved files and the developer data screen read every roll.
struct DistrictsStatsModel {
  // One movement roll: the first die and the second.
  struct Roll {
    std::int32_t Item1 = 0;
    std::int32_t Item2 = 0;
    friend bool operator==(const Roll&, const Roll&) = default;
    DROMAK_RECORD(Roll, Item1, Item2)
  };
  struct Data {
    std::int32_t LapsCount = 0;
    std::vector<Roll> RollsData;
    // The attempts each escape took.
    std::vector<std::int32_t> JailEscapeData;
    DROMAK_RECORD(Data, LapsCount, RollsData, JailEscapeData)
  };

  std::string Version = "1.36.0";
  engine::OrderedDictionary<std::int32_t, Data> DistrictsData;

  DROMAK_RECORD(DistrictsStatsModel, Version, DistrictsData)
};

DROMAK_TYPE(DistrictsStatsModel, "WorldMap.Records.DistrictsStatsModel")
