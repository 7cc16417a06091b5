#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/playevents/EFightType.h"
#include "engine/serialization/Record.h"

// The compact saved form of a gang (a boss lineup, a PvP opponent), from which the gang generation rebuilds
// its cards. The field names are its keys in the save.
struct MobInfo {
  EFightType type = EFightType::None;
  // The lineup's total power; -1 while not set.
  float power = -1;
  // Template ids of the lineup's cards, in slot order.
  std::vector<std::int32_t> mobsterIDs;
  // The gang presets the lineup was generated from, carried along when it is saved again.
  std::vector<std::string> MobPresetIds;

  DROMAK_RECORD(MobInfo, type, power, mobsterIDs, MobPresetIds)

  friend bool operator==(const MobInfo&, const MobInfo&) = default;
};
