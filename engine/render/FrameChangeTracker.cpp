#include "engine/render/FrameChangeTracker.h"

#include <cstring>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// Exact, so that a move by any fraction of a pixel is drawn.
bool Same(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
bool Same(const Rect& a, const Rect& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.width, b.width) && Same(a.height, b.height);
}
bool Same(const DrawVertex& a, const DrawVertex& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && a.color == b.color && Same(a.u, b.u) && Same(a.v, b.v);
}

std::uint64_t VersionOf(const DrawCommand& c) {
  return c.texture ? c.texture->version() : 0;
}

bool Same(const DrawCommand& a, const DrawCommand& b, std::uint64_t keptVersion) {
  if (a.kind != b.kind || a.texture != b.texture || VersionOf(a) != keptVersion) return false;
  if (a.clip.has_value() != b.clip.has_value() || (a.clip && !Same(*a.clip, *b.clip))) return false;
  if (!Same(a.rect, b.rect) || a.color != b.color) return false;
  if (a.text != b.text || !Same(a.at.x, b.at.x) || !Same(a.at.y, b.at.y) || !Same(a.size, b.size) ||
      a.centered != b.centered || !Same(a.boxWidth, b.boxWidth) || !Same(a.align, b.align) || a.style != b.style)
    return false;
  if (a.indices != b.indices || a.vertices.size() != b.vertices.size()) return false;
  for (std::size_t i = 0; i < a.vertices.size(); ++i)
    if (!Same(a.vertices[i], b.vertices[i])) return false;
  return true;
}

}  // namespace

bool FrameChangeTracker::Changed(const DrawList& list) const {
  if (!kept_ || list.width != shown_.width || list.height != shown_.height ||
      list.commands.size() != shown_.commands.size())
    return true;
  for (std::size_t i = 0; i < list.commands.size(); ++i)
    if (!Same(list.commands[i], shown_.commands[i], versions_[i])) return true;
  return false;
}

void FrameChangeTracker::Keep(DrawList list) {
  shown_ = std::move(list);
  versions_.resize(shown_.commands.size());
  for (std::size_t i = 0; i < shown_.commands.size(); ++i) versions_[i] = VersionOf(shown_.commands[i]);
  kept_ = true;
}

void FrameChangeTracker::Invalidate() {
  kept_ = false;
  shown_ = DrawList();
  versions_.clear();
}

}  // namespace engine
