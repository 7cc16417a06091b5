#pragma once

#include <string>

#include "engine/json/JsonFwd.h"

class InteriorManager;
namespace engine {
class Transform;
}  // namespace engine

// Builds the home interior of the board scene from its layout: the rooms in home order, each with its size
// and its furniture objects (id, first level, position, badge anchor and per-level placement), the glare
// band and the home's sound names.
//
//   {"type": "Home", "glareStartY": 6, "glareDuration": 0.6, "sounds": {"enterRoom": "tile_slide_in", ...},
//    "rooms": [{"size": [5, 8], "furniture": [{"furnitureID": 1, "minLevel": 0, "position": [0, 0, 0],
//               "drawerOffset": [0, 1, 0], "levels": [{"offset": [0, 0, 0], "scale": [1, 1, 1]}]}]}]}
class InteriorScene {
 public:
  static constexpr const char* FileName = "home_interior.json";

  // Throws InvalidData naming the member that does not read.
  static InteriorManager& Build(engine::Transform& parent, const engine::Json& layout);
  // The shipped layout under the content folder; an unreadable file is logged and gives no interior.
  static InteriorManager* BuildShipped(engine::Transform& parent);
};
