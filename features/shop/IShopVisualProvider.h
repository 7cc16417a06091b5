#pragma once

#include <memory>
#include <string>

#include "engine/task/TaskFwd.h"

namespace engine {
class Sprite;
}

// The shop's product art, from one settings asset loaded on first need.
class IShopVisualProvider {
 public:
  virtual ~IShopVisualProvider() = default;
  // Loads the settings once; later calls end at once and a running load is shared. A failed load fails the
  // await, and the next call loads again.
  virtual engine::Task<> EnsureLoadedAsync() = 0;
  // The product image of that sprite name; none for an empty name, an unknown one or before the load.
  virtual std::shared_ptr<engine::Sprite> GetProductImage(const std::string& productSpriteName,
                                                          const std::string& productId) const = 0;
};
