#pragma once

#include <cstdint>
#include <memory>

#include "core/EItemType.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Sprite;
}

// The district art that lives in remote content: the board's banners by district and language, and the
// fight location backgrounds by district.
class IMapVisualProvider {
 public:
  virtual ~IMapVisualProvider() = default;
  // The district's map art after bringing the banners up to date; none while the districts carry none.
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetMapSprite() = 0;
  // The banner at `bannerId` of the current district's banner set for the building type (Business, Store,
  // Kiosk), after bringing the map art up to date; none for another type, no banner set, or an index past
  // the list's end (logged).
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetBannerSprite(std::int32_t bannerId,
                                                                        EItemType type) = 0;
  // The current district's fight location at `index`; none outside the list or when it failed to load.
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetFightLocationSprite(std::int32_t index) = 0;
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetRandomFightLocationSprite() = 0;
  // A uniformly drawn fight location index; 0 without fight locations.
  virtual engine::Task<std::int32_t> GetRandomFightLocationIndex() = 0;
  // Gives the fight locations back; a load in progress stops and gives back what it gets next.
  virtual void ReleaseFightLocations() = 0;
};
