#pragma once

namespace engine {

// The engine's loaded assets as a whole: art by sprite name and audio clips by name, each cached once
// resolved.
class Resources {
 public:
  // Drops every cached asset that nothing but its cache holds (no renderer, image, audio source or other
  // live object); a later look-up of its name loads it again. Answers how many assets were released.
  static int UnloadUnusedAssets();
};

}  // namespace engine
