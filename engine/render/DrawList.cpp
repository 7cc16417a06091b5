#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear(const Rect& rect, Color32 color) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Clear;
  c.rect = rect;
  c.color = color;
  commands.push_back(std::move(c));
}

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
  for (const auto& c : commands) n += c.indices.size() / 3;
  return n;
}

}  // namespace engine
