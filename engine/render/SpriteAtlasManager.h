#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace engine {

class SpriteAtlas;

// Late binding of sprite atlases: a sprite that refers to an atlas which is not loaded asks for it by tag,
// and whoever serves atlases answers through the callback (or not at all).
class SpriteAtlasManager {
 public:
  using Callback = std::function<void(std::shared_ptr<SpriteAtlas>)>;

  // The atlas tag and what takes the atlas.
  static Event<const std::string&, Callback> atlasRequested;

  // Raises atlasRequested for the tag; false when nothing listens.
  static bool RequestAtlas(const std::string& tag, Callback callback);
};

}  // namespace engine
