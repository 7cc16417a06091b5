#pragma once

#include <cstdint>
#include <memory>

#include "engine/task/TaskFwd.h"

namespace engine {
class Sprite;
}
class DromakSO;

// The card portrait of a character, for the character views of this folder; the item visuals implement it.
class IDromakCardPortraitProvider {
 public:
  virtual ~IDromakCardPortraitProvider() = default;
  // None when the character has no card art.
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetCardPortrait(std::int32_t dromakId) = 0;
  // The character's skin asset, which says whether its portrait is mirrored; none without one.
  virtual engine::Task<std::shared_ptr<const DromakSO>> GetCardSkin(std::int32_t dromakId) = 0;
};
