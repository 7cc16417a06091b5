#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"

// The wheel's adaptive weights by segment index (a segment without an entry uses its base weight) and the
// last committed spin.
struct FortuneWheelStorageModel {
  std::string Version = "1.41.0";
  std::map<std::int32_t, float> CurrentWeightsBySegment;
  std::int32_t LastResultSegment = -1;
  engine::DateTime LastSpinUtc = engine::DateTime::MinValue();
  DROMAK_RECORD(FortuneWheelStorageModel, Version, CurrentWeightsBySegment, LastResultSegment, LastSpinUtc)
};

DROMAK_TYPE(FortuneWheelStorageModel, "Minigames.FortuneWheelStorageModel")
