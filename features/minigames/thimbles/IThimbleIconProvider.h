#pragma once

#include <memory>

#include "content/AssetReference.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Sprite;
}

namespace Thimbles_MiniGame {

// The thimbles sprites, loaded once and then read from a cache by runtime key.
class IThimbleIconProvider {
 public:
  virtual ~IThimbleIconProvider() = default;
  // Loads every sprite of the settings' icon rows, once.
  virtual engine::Task<> PreloadAsync() = 0;
  // None for an empty or invalid reference or a sprite that is not cached.
  virtual std::shared_ptr<engine::Sprite> Get(const AssetReference& reference) const = 0;
  // Releases every loaded sprite and forgets the cache.
  virtual void ReleaseAll() = 0;
};

}  // namespace Thimbles_MiniGame
