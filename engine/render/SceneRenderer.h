#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

// Composes frames of the current Player's scenes: every enabled camera in depth order clears its viewport
// and draws the renderers whose layers it culls in, by sorting layer and order then back to front; then
// the overlays (the UI canvas, monitors) on top. Without a camera the frame is cleared to black.
class SceneRenderer {
 public:
  struct Stats {
    int cameras = 0;
    int renderers = 0;
  };

  static DrawList Compose(int width, int height, Stats* stats = nullptr);

  // Overlay passes of the current Player, drawn after the cameras in the order added.
  using OverlayId = std::uint64_t;
  static OverlayId AddOverlay(std::function<void(DrawList&)> draw);
  static void RemoveOverlay(OverlayId id);
};

// Draws a composed frame into pixels on the CPU: the headless screenshot and render targets.
class SoftwareRasterizer {
 public:
  static void Draw(const DrawList& list, Image& target);
  static Image Render(const DrawList& list);
};

}  // namespace engine
