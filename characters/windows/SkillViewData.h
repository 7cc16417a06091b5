#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// One ability row of the character window's skills tab.
struct SkillViewData {
  std::shared_ptr<engine::Sprite> Icon;
  engine::Color IconColor = engine::Color::white();
  std::string Name;
  std::string Description;
  bool IsUnlocked = false;
  std::int32_t UnlockLevel = 0;
};
