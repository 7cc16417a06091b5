#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// The player's hero: the chosen character (its skin), name and avatar; -1 while none is chosen.
struct HeroModel {
  std::string Version = "1.36.0";
  std::int32_t HeroCharacter = -1;
  std::string HeroName;
  bool IsCustomName = false;
  std::int32_t HeroAvatar = -1;

  DROMAK_RECORD(HeroModel, Version, HeroCharacter, HeroName, IsCustomName, HeroAvatar)
};

DROMAK_TYPE(HeroModel, "Board.Hero.HeroModel")
