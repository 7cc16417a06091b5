#pragma once

#include <cstdint>

#include "characters/ERarity.h"

// A character card of the roster.
struct DromakCard {
  std::int32_t ID = 0;
  std::int32_t level = 0;
  std::int32_t rank = 0;
  // Cards of enemy gangs.
  bool isEnemy = false;
  ERarity Rarity = ERarity::Common;
};
