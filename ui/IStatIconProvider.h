#pragma once

#include <memory>

#include "core/playevents/EStatType.h"

namespace engine {
class Sprite;
}

// The icon of each stat type.
class IStatIconProvider {
 public:
  virtual ~IStatIconProvider() = default;
  // None (logged) while the icon table is not loaded or when it has no icon of the type.
  virtual std::shared_ptr<engine::Sprite> GetStatIcon(EStatType type) = 0;
};
