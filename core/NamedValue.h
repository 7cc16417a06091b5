#pragma once

#include <string>

#include "engine/serialization/Record.h"

// A value found by its exact name (named colours, curves, sprites of the art database).
template <typename T>
struct NamedValue {
  std::string name;
  T value{};
  DROMAK_RECORD(NamedValue, name, value)
};
