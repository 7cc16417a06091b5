#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "worldmap/camera/Bounds2D.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

// The root of a district's board world: the scenery around the ring of tiles, with the board's ground picture.
// The ground's rectangle is the board camera's pan bounds.
class World : public engine::Component {
 public:
  // The ground picture of the board.
  engine::Ref<engine::SpriteRenderer> map;

  void Start() override;
  // The ground's rectangle on the board camera's axes: its local box scaled by its local scale, moved by its
  // world position taken back through its local rotation. None without a ground picture.
  std::optional<Bounds2D> GroundBounds() const;
  // Makes the ground's rectangle the board camera's pan bounds; the camera clamps its size and position to it.
  void SetCameraBounds();
};
