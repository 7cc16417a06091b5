#pragma once

#include <memory>

#include "core/EItemType.h"
#include "core/ERarity.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Sprite;
}

// Rarity badges of items from the rarity icon set.
class IRarityIconProvider {
 public:
  virtual ~IRarityIconProvider() = default;
  // The badge of the type and rarity; none when the set is missing or lacks it.
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetRarityIcon(EItemType itemType, ERarity rarity) = 0;
};
