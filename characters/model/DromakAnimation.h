#pragma once

#include <cstdint>
#include <string>

#include "characters/model/DromakAnimationType.h"
#include "engine/Enum.h"

// One named animation of a model: its trigger fires it, its index picks one of its clips, its variant
// blends between versions and its speed scales it. The names derive from the type's lower-case name T:
// T, T + "_index", T + "_variant", T + "_anim_speed".
struct DromakAnimation {
  DromakAnimationType type = DromakAnimationType::None;
  std::int32_t clipsCount = 1;
  bool hasVariants = false;

  std::string trigger() const { return engine::Enum::ToLowerString(type); }
  std::string index() const { return trigger() + "_index"; }
  std::string variant() const { return trigger() + "_variant"; }
  std::string speed() const { return trigger() + "_anim_speed"; }
};
