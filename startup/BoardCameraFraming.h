#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

// Least form until GameCamera exists. Keeps the whole ring of the current district in view on the board
// camera it stands on: sizes and places the orthographic view so the ring fills the screen area the HUD
// leaves clear (IBoardHud::BoardViewArea), with a small margin, on every screen shape. It reframes when the
// screen, that area or the board changes, and leaves the camera alone while there is no loaded board.
class BoardCameraFraming : public engine::Component {
 public:
  // Board units kept around the ring's tiles, beyond half a tile's footprint.
  float margin = 0.2f;

 protected:
  void LateUpdate() override;

 private:
  // Frames the loaded board into `area` of the screen; false when there is no orthographic camera, loaded
  // board or room to frame it in.
  bool Frame(const engine::Rect& area);
  struct Key {
    int width = 0, height = 0;
    engine::Rect area;
    const void* board = nullptr;
    std::size_t tiles = 0;
    bool operator==(const Key&) const = default;
  };
  Key framed_;
};
