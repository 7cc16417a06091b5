#pragma once

#include "engine/scene/Component.h"

// Board tile helpers, kept on a scene object of the game scene for their static members.
class TileUtils : public engine::Component {
 public:
  // Run by the pre-load stage "preload_tile_utils_init"; nothing needs setting up any more.
  static void Init() {}
};
