#pragma once

#include <cstdint>
#include <memory>

#include "core/EItemType.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Sprite;
}

// The district map art that other features draw from.
class IMapVisualProvider {
 public:
  virtual ~IMapVisualProvider() = default;
  // The banner at `bannerId` of the current district's banner set for the building type (Business, Store,
  // Kiosk), after bringing the map art up to date; none for another type, no banner set, or an index past
  // the list's end (logged).
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetBannerSprite(std::int32_t bannerId,
                                                                        EItemType type) = 0;
};
