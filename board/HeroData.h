#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"

// A row of the Hero table: one hero level, in level order. The first row is the start: its Turns is the
// starting energy and its Seeds, Rubles and Dollars the starting money.
struct HeroData {
  std::int32_t Level = 0;
  // Experience needed to reach the level.
  std::int32_t Exp = 0;
  // Granted on reaching the level.
  std::int32_t Seeds = 0;
  // Maximum energy at the level.
  std::int32_t Turns = 0;
  std::int32_t Rubles = 0;
  std::int32_t Dollars = 0;

  DROMAK_RECORD(HeroData, Level, Exp, Seeds, Turns, Rubles, Dollars)

  friend bool operator==(const HeroData&, const HeroData&) = default;
};

// What one hero level gives, with the premium's share of the maximum energy.
struct HeroLevelInfoData {
  std::int32_t Level = 0;
  std::int32_t ExpRequired = 0;
  std::int32_t MaxEnergy = 0;
  std::int32_t Seeds = 0;
  std::int32_t Rubles = 0;
  std::int32_t Dollars = 0;

  friend bool operator==(const HeroLevelInfoData&, const HeroLevelInfoData&) = default;
};
