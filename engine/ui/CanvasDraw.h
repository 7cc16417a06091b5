#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
struct DrawList;
}

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic in the order canvases draw: sort groups by (overlay last, layer value, sorting order,
// hierarchy), then depth-first in sibling order inside each group.
struct DrawItem {
  Graphic* graphic = nullptr;
  Canvas* sortCanvas = nullptr;
  int depth = 0;
  int group = 0;
  // Intersection of the enclosing masks (screen pixels, y up); none when unmasked.
  std::optional<Rect> clip;
};

// Bottom first. The list is the caller's until the next call on this thread, which reuses it: collecting
// allocates nothing once its buffers have grown.
const std::vector<DrawItem>& CollectDrawOrder();
void DrawGraphic(DrawList& list, const DrawItem& item);

}  // namespace engine::ui
