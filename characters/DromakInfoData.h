#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ERarity.h"

// A character template, as the rewards read it.
struct DromakInfoData {
  std::int32_t dromakID = 0;
  ERarity Rarity = ERarity::Common;
  // Skin ids: index 0 is a character's default skin; for the hero template the index is the hero character.
  std::vector<std::string> DromakSkins;
};
