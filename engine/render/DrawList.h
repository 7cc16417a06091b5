#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

// A vertex of the composed frame: screen pixels with the origin at the top-left corner, y down (as
// windows draw), a colour and texture coordinates (v = 0 at the texture's bottom row).
struct DrawVertex {
  float x = 0;
  float y = 0;
  Color32 color{255, 255, 255, 255};
  float u = 0;
  float v = 0;
};

// One thing to draw, in order: a clear of a rectangle, textured or flat triangles, or a line of text.
struct DrawCommand {
  enum class Kind { Clear, Triangles, Text };
  Kind kind = Kind::Triangles;
  // Triangles: null draws the vertex colours alone.
  std::shared_ptr<const Texture> texture;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  // Pixels, top-left origin; nothing outside is drawn.
  std::optional<Rect> clip;
  // Clear: the rectangle and colour; Text: the colour.
  Rect rect;
  Color32 color{255, 255, 255, 255};
  // Text: UTF-8, centred on `at` when `centered`, else with its top-left corner there; `size` is the
  // line height in pixels.
  std::string text;
  Vector2 at;
  float size = 14;
  bool centered = false;
  // Text laid out by measure (a canvas text): the width in pixels it was measured to fill from `at`, and
  // where a drawn string of another width sits in it (0 left, 0.5 centre, 1 right). 0 wide: drawn at `at`.
  float boxWidth = 0;
  float align = 0;
  // Text: a combination of the flags below.
  enum Style : int { Normal = 0, Bold = 1, Italic = 2 };
  int style = Normal;
};

// A composed frame: what the backends draw (the window with SDL, headless and render targets on the CPU).
struct DrawList {
  int width = 0;
  int height = 0;
  std::vector<DrawCommand> commands;

  DrawList() = default;
  DrawList(int w, int h) : width(w), height(h) {}

  void Clear(const Rect& rect, Color32 color);
  void Clear(Color32 color) {
    Clear(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), color);
  }
  // Corners in order (a convex quad: top-left, top-right, bottom-right, bottom-left or any winding).
  DrawCommand& AddQuad(const Vector2 (&corners)[4], const Rect& uv, Color32 color,
                       std::shared_ptr<const Texture> texture = nullptr);
  DrawCommand& AddRect(const Rect& pixels, Color32 color);
  DrawCommand& AddText(std::string text, Vector2 at, float size, Color32 color, bool centered = false);
  std::size_t TriangleCount() const;
  // Removes the commands that a later one hides whole: a clear of the whole frame, or flat opaque triangles
  // that fill it (a screen's own background over the board beneath). Nothing on screen changes, and what
  // moves under such a cover neither costs a draw nor counts as a change. Returns how many went.
  std::size_t DropHidden();
};

}  // namespace engine
