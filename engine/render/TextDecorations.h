#pragma once

#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct DrawList;

// The lines of one run of text: an underline below the baseline and a strike-through (in its own colour
// when the markup gives one). Canvas text and world text both draw them here, so that they look alike.
// Units are the run's own (canvas font units or world units), x right, y up.
struct TextDecorationRun {
  float left = 0;
  float right = 0;
  float baseline = 0;
  // Font size of the run, in the same units.
  float size = 0;
  bool underline = false;
  bool strikethrough = false;
  Color32 color{255, 255, 255, 255};
  std::optional<Color32> strikeColor;
};

// Adds the run's lines as flat rectangles; `toPixels` maps the run's units to draw-list pixels (top-left
// origin, y down). Nothing is added for a run with neither line.
void AddTextDecorations(DrawList& list, const TextDecorationRun& run,
                        const std::function<Vector2(Vector2)>& toPixels, const std::optional<Rect>& clip);

}  // namespace engine
