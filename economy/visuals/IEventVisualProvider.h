#pragma once

#include <memory>
#include <string>

#include "engine/task/Task.h"

namespace engine {
class Sprite;
}

// Event icons by id.
class IEventVisualProvider {
 public:
  virtual ~IEventVisualProvider() = default;
  // None when the icon is not there.
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetEventSprite(std::string iconId) = 0;
};
