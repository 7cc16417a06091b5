/*
 * Builds the ordered command list of a frame and prunes what a later command paints over. The Add
 * calls and Clear append to the end, so call order is paint order. DropHidden relies on that
 * order: it looks from the end for a command that covers the frame and erases what comes before
 * it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

bool ClipCovers(const DrawCommand& c, float width, float height) {
  return !c.clip || (c.clip->xMin() <= 0 && c.clip->yMin() <= 0 && c.clip->xMax() >= width &&
                     c.clip->yMax() >= height);
}

// Whether `c` paints every pixel of a width x height frame with opaque colour, whatever lies beneath.
bool CoversFrame(const DrawCommand& c, float width, float height) {
  if (!ClipCovers(c, width, height)) return false;
  if (c.kind == DrawCommand::Kind::Clear)
    return c.rect.xMin() <= 0 && c.rect.yMin() <= 0 && c.rect.xMax() >= width && c.rect.yMax() >= height;
  // Textured triangles don't count as a cover, since their texels may be transparent whatever the
  // vertex alpha.
  if (c.kind != DrawCommand::Kind::Triangles || c.texture || c.vertices.empty() || c.indices.size() % 3 != 0)
    return false;
  // An axis-aligned rectangle of opaque vertices: every vertex on one of its corners and the triangles'
  // areas adding up to the rectangle's, so that they tile it without a gap.
  float x0 = c.vertices[0].x, x1 = x0, y0 = c.vertices[0].y, y1 = y0;
  for (const DrawVertex& v : c.vertices) {
    if (v.color.a != 255) return false;
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  if (x0 > 0 || y0 > 0 || x1 < width || y1 < height) return false;
  for (const DrawVertex& v : c.vertices)
    if ((v.x != x0 && v.x != x1) || (v.y != y0 && v.y != y1)) return false;
  double area = 0;
  for (std::size_t i = 0; i < c.indices.size(); i += 3) {
    // Indices are checked before they are used below; one out of range means the command is not
    // taken for a cover.
    for (std::size_t k = 0; k < 3; ++k)
      if (c.indices[i + k] < 0 || static_cast<std::size_t>(c.indices[i + k]) >= c.vertices.size()) return false;
    const DrawVertex& a = c.vertices[static_cast<std::size_t>(c.indices[i])];
    const DrawVertex& b = c.vertices[static_cast<std::size_t>(c.indices[i + 1])];
    const DrawVertex& d = c.vertices[static_cast<std::size_t>(c.indices[i + 2])];
    // Half the absolute cross product, so triangles of either winding add to the sum. A 100 x 50
    // quad split on its diagonal gives 2500 + 2500, equal to the full 5000.
    area += std::fabs((static_cast<double>(b.x) - a.x) * (static_cast<double>(d.y) - a.y) -
                      (static_cast<double>(b.y) - a.y) * (static_cast<double>(d.x) - a.x)) / 2;
  }
  const double full = (static_cast<double>(x1) - x0) * (static_cast<double>(y1) - y0);
  return std::fabs(area - full) <= full * 1e-6;
}

}  // namespace

void DrawList::Clear(const Rect& rect, Color32 color) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Clear;
  c.rect = rect;
  c.color = color;
  commands.push_back(std::move(c));
}

// The returned reference lets the caller set further fields such as the clip. It points into
// `commands`, so the next command added may leave it dangling.
DrawCommand& DrawList::AddQuad(const Vector2 (&corners)[4], const Rect& uv, Color32 color,
                               std::shared_ptr<const Texture> texture) {
  DrawCommand c;
  c.texture = std::move(texture);
  // Corner k takes the uv corner k of (top-left, top-right, bottom-right, bottom-left).
  const Vector2 uvs[4] = {
      {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMin()}};
  for (int k = 0; k < 4; ++k) c.vertices.push_back({corners[k].x, corners[k].y, color, uvs[k].x, uvs[k].y});
  c.indices = {0, 1, 2, 0, 2, 3};
  commands.push_back(std::move(c));
  return commands.back();
}

DrawCommand& DrawList::AddRect(const Rect& r, Color32 color) {
  // Screen y runs down, so yMin is the top edge and the corners start at the top left, as AddQuad
  // pairs them with the uvs.
  const Vector2 corners[4] = {
      {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  return AddQuad(corners, Rect(0, 0, 1, 1), color);
}

DrawCommand& DrawList::AddText(std::string text, Vector2 at, float size, Color32 color, bool centered) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = std::move(text);
  c.at = at;
  c.size = size;
  c.color = color;
  c.centered = centered;
  commands.push_back(std::move(c));
  return commands.back();
}

std::size_t DrawList::TriangleCount() const {
  std::size_t n = 0;
  // Clears and texts made here hold no indices and so count as zero.
  for (const auto& c : commands) n += c.indices.size() / 3;
  return n;
}

std::size_t DrawList::DropHidden() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Runs from the last command down to index 1; the first has nothing beneath it to drop. The
  // first cover met is the topmost one, so a single erase is enough. With five commands and a
  // cover at index 3, commands 0 to 2 go, 3 is returned, and the cover and the one after it stay.
  for (std::size_t i = commands.size(); i-- > 1;) {
    if (!CoversFrame(commands[i], w, h)) continue;
    commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(i));
    return i;
  }
  return 0;
}

}  // namespace engine
