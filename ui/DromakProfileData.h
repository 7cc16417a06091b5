#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The profile card data of a fighter: who it is, its portrait and its numbers. Compared by identity.
struct DromakProfileData {
  std::int32_t enemyId = 0;
  std::string name;
  std::shared_ptr<engine::Sprite> profileIcon;
  std::int32_t level = 0;
  std::int32_t exp = 0;
  std::int32_t power = 0;
  std::int32_t eDPS = 0;
};
