#pragma once

#include <string>
#include <vector>

#include "characters/DromakInGangPreset.h"
#include "engine/serialization/Record.h"

// A row of the GangPresets table as it is stored: comma-separated member lists, one item per member.
struct GangPresetDataRaw {
  std::string GangId;
  // ERarity names (or numbers), one per member.
  std::string Rarities;
  // EDromakClass names (or numbers), in the members' order.
  std::string Classes;
  // Fixed template ids; may be shorter than Rarities; "-1" or an empty item is a random member.
  std::string IdOverrides;

  DROMAK_RECORD(GangPresetDataRaw, GangId, Rarities, Classes, IdOverrides)

  friend bool operator==(const GangPresetDataRaw&, const GangPresetDataRaw&) = default;
};

DROMAK_TYPE(GangPresetDataRaw, "Fight.Gangs.GangPresetDataRaw")

// A preset as the gangs read it: its members in order.
struct GangPresetData {
  std::string GangId;
  std::vector<DromakInGangPreset> Dromaks;
};
