#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One side of a fight as its profile card shows it. Compared by identity.
struct DromakProfileData {
  // The character or enemy id; -1 for the player.
  std::int32_t enemyId = -1;
  std::string name;
  // May be none.
  std::shared_ptr<engine::Sprite> profileIcon;
  std::int32_t level = 0;
  // Carried, not shown.
  std::int32_t exp = 0;
  // Shown to testers only.
  std::int32_t power = 0;
  // The strength shown: the side's effective damage per second.
  std::int32_t eDPS = 0;
};
