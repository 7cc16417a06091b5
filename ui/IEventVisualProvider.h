#pragma once

#include <memory>
#include <string>

#include "engine/task/Task.h"

namespace engine {
class Sprite;
}

// Event pictures by id, as popups name them.
class IEventVisualProvider {
 public:
  virtual ~IEventVisualProvider() = default;
  // The picture of the id (exact, case-sensitive), or none.
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetEventSprite(std::string id) = 0;
};
