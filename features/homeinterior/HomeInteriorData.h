#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// One level of one furniture item in the HomeInterior table. The rows of one `Index` in table order are
// the item's steps: the k-th row is the step from level k to k + 1.
struct HomeInteriorData {
  std::int32_t Id = 0;
  // The furniture id the scene's furniture object carries.
  std::int32_t Index = 0;
  // An EHomeInteriorType value; the item's first row decides.
  std::int32_t Type = 0;
  std::int32_t Level = 0;
  // Roubles of the step that reaches this row's level.
  std::int32_t Price = 0;
  // The item's bonus key; non-empty on exactly one row of each `Index`.
  std::string Modifier;
  // The bonus of this level in percent.
  std::int32_t Value = 0;
  // The universal condition that must hold before this row's step may be bought.
  std::string ConditionId;

  DROMAK_RECORD(HomeInteriorData, Id, Index, Type, Level, Price, Modifier, Value, ConditionId)

  friend bool operator==(const HomeInteriorData&, const HomeInteriorData&) = default;
};
