#pragma once

#include <string>

#include "characters/EDromakClass.h"
#include "core/ERarity.h"

// One entry of a gang preset: a random character of the rarity and class, or the fixed id of IdOverride
// (empty for a random entry).
struct DromakInGangPreset {
  ERarity Rarity = ERarity::Common;
  EDromakClass Class = EDromakClass::Rat;
  std::string IdOverride;
};
