/*
 * Compares a newly composed frame with the one kept from the last presentation, command by command
 * at equal positions. Changed gives a yes or no, while ChangedAreas gathers the old and new bounds
 * of each differing command into a few rectangles, which ChangedArea joins into one. Compare first
 * and call Keep afterwards: once a frame is kept, it is what later lists are measured against.
 * `versions_` runs parallel to the kept commands and must change together with them.
 */
#include "engine/render/FrameChangeTracker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// Exact, so that a move by any fraction of a pixel is drawn.
bool Same(float a, float b) {
  // Compares bits, not values: a NaN equals the same NaN and so doesn't make a frame differ
  // forever, while 0.0 and -0.0 count as different.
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

// `a` is the new command and `b` the kept one. Both may hold the same texture object, whose
// version() then gives today's number for either, so an edit to its pixels shows only against the
// version recorded by Keep.
bool Same(const DrawCommand& a, const DrawCommand& b, std::uint64_t keptVersion) {
  if (a.kind != b.kind || a.texture != b.texture || VersionOf(a) != keptVersion) return false;
  if (a.clip.has_value() != b.clip.has_value() || (a.clip && !Same(*a.clip, *b.clip))) return false;
  if (!Same(a.rect, b.rect) || a.color != b.color) return false;
  if (a.text != b.text || !Same(a.at.x, b.at.x) || !Same(a.at.y, b.at.y) || !Same(a.size, b.size) ||
      a.centered != b.centered || !Same(a.boxWidth, b.boxWidth) || !Same(a.align, b.align) || a.style != b.style)
    return false;
  // The sizes must match before the loop below, which indexes both vertex lists with one counter.
  if (a.indices != b.indices || a.vertices.size() != b.vertices.size()) return false;
  for (std::size_t i = 0; i < a.vertices.size(); ++i)
    if (!Same(a.vertices[i], b.vertices[i])) return false;
  return true;
}

// The pixels `c` may touch, within its clip; nullopt when they are not known.
std::optional<Rect> BoundsOf(const DrawCommand& c, const FrameChangeTracker::TextBounds& textBounds) {
  // An empty Rect means that nothing is touched and the command can be passed over; nullopt means
  // that the extent is unknown, and the caller falls back to the whole frame.
  std::optional<Rect> r;
  switch (c.kind) {
    case DrawCommand::Kind::Clear:
      r = c.rect;
      break;
    case DrawCommand::Kind::Triangles: {
      if (c.vertices.empty()) return Rect();
      float x0 = c.vertices[0].x, x1 = x0, y0 = c.vertices[0].y, y1 = y0;
      for (const DrawVertex& v : c.vertices)
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
      r = Rect::MinMaxRect(x0, y0, x1, y1);
      break;
    }
    case DrawCommand::Kind::Text:
      if (c.text.empty()) return Rect();
      if (textBounds) r = textBounds(c);
      break;
  }
  if (!r) return std::nullopt;
  if (c.clip) {
    const float x0 = std::max(r->xMin(), c.clip->xMin()), y0 = std::max(r->yMin(), c.clip->yMin());
    const float x1 = std::min(r->xMax(), c.clip->xMax()), y1 = std::min(r->yMax(), c.clip->yMax());
    if (x1 <= x0 || y1 <= y0) return Rect();
    r = Rect::MinMaxRect(x0, y0, x1, y1);
  }
  return r;
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
}

float Area(const Rect& r) {
  return r.width * r.height;
}

// What a redraw pass costs beyond its pixels (going over the frame's commands once more), in pixels: two
// rectangles whose common one is no larger than both and this are drawn as that one.
constexpr float kPassPixels = 64 * 64;

// Adds `r` to `areas`: joined with each rectangle a common one covers at little more cost, and the two whose
// common one grows least joined while there are more than FrameChangeTracker::kMaxAreas.
void AddArea(std::vector<Rect>& areas, Rect r) {
  // Two 10 x 10 rectangles at x = 0 and x = 50 on one row have a common one of 600 pixels, under
  // 100 + 100 + 4096, so they join. At (0, 0) and (500, 500) it would be 260100, so they stay
  // apart.
  for (std::size_t i = 0; i < areas.size();) {
    const Rect both = Union(areas[i], r);
    if (Area(both) <= Area(areas[i]) + Area(r) + kPassPixels) {
      r = both;
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
      // The grown rectangle may now reach ones already passed, so the search starts over. Each
      // join removes an entry, so this ends.
      i = 0;
    } else {
      ++i;
    }
  }
  areas.push_back(r);
  if (areas.size() <= FrameChangeTracker::kMaxAreas) return;
  std::size_t bestA = 0, bestB = 1;
  float bestGrowth = 0;
  for (std::size_t a = 0; a < areas.size(); ++a)
    for (std::size_t b = a + 1; b < areas.size(); ++b) {
      const float growth = Area(Union(areas[a], areas[b])) - Area(areas[a]) - Area(areas[b]);
      // The first pair sets the starting best, since growth may be positive for each pair and
      // would then never beat the initial 0.
      if ((a == 0 && b == 1) || growth < bestGrowth) bestA = a, bestB = b, bestGrowth = growth;
    }
  const Rect joined = Union(areas[bestA], areas[bestB]);
  // bestB is the larger index and goes first; erasing bestA before it would shift it by one.
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestA));
  // Added through AddArea again, because the joined rectangle may now merge with others. Two
  // entries went and at most one comes back, so the recursion ends.
  AddArea(areas, joined);
}

}  // namespace

std::optional<Rect> FrameChangeTracker::ChangedArea(const DrawList& list, const TextBounds& textBounds) const {
  std::vector<Rect> areas;
  ChangedAreas(list, textBounds, areas);
  if (areas.empty()) return std::nullopt;
  Rect bounds = areas.front();
  for (const Rect& r : areas) bounds = Union(bounds, r);
  return bounds;
}

void FrameChangeTracker::ChangedAreas(const DrawList& list, const TextBounds& textBounds,
                                      std::vector<Rect>& areas) const {
  areas.clear();
  const Rect whole(0, 0, static_cast<float>(list.width), static_cast<float>(list.height));
  // Commands are paired by index, so a different count leaves nothing to pair. The test also keeps
  // the indexing of `shown_` and `versions_` in range.
  if (!kept_ || list.width != shown_.width || list.height != shown_.height ||
      list.commands.size() != shown_.commands.size()) {
    areas.push_back(whole);
    return;
  }
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    if (Same(list.commands[i], shown_.commands[i], versions_[i])) continue;
    // Both places need redrawing: a quad moved from x = 10 to x = 100 has to vanish from the first
    // and appear at the second.
    for (const DrawCommand* c : {&shown_.commands[i], &list.commands[i]}) {
      const std::optional<Rect> r = BoundsOf(*c, textBounds);
      if (!r) {
        // Replaces the rectangles gathered so far, which the whole frame contains.
        areas.assign(1, whole);
        return;
      }
      // Only what lies on the frame counts: in whole pixels with one to spare around, for filtering and
      // rounding at the edges, never past the frame.
      const float x0 = std::max(r->xMin(), 0.0f), y0 = std::max(r->yMin(), 0.0f);
      const float x1 = std::min(r->xMax(), whole.xMax()), y1 = std::min(r->yMax(), whole.yMax());
      if (x1 <= x0 || y1 <= y0) continue;
      // A span of x from 10.3 to 20.6 becomes 9 to 22.
      AddArea(areas, Rect::MinMaxRect(std::max(0.0f, std::floor(x0) - 1), std::max(0.0f, std::floor(y0) - 1),
                                      std::min(whole.xMax(), std::ceil(x1) + 1),
                                      std::min(whole.yMax(), std::ceil(y1) + 1)));
    }
  }
}

// May be true where ChangedAreas finds nothing, as when the differing command lies wholly off the
// frame.
bool FrameChangeTracker::Changed(const DrawList& list) const {
  if (!kept_ || list.width != shown_.width || list.height != shown_.height ||
      list.commands.size() != shown_.commands.size())
    return true;
  for (std::size_t i = 0; i < list.commands.size(); ++i)
    if (!Same(list.commands[i], shown_.commands[i], versions_[i])) return true;
  return false;
}

void FrameChangeTracker::Keep(DrawList list) {
  // The kept commands share ownership of their textures, so a kept texture's address can't be
  // reused by a new one and pass for it in the pointer comparison.
  shown_ = std::move(list);
  versions_.resize(shown_.commands.size());
  for (std::size_t i = 0; i < shown_.commands.size(); ++i) versions_[i] = VersionOf(shown_.commands[i]);
  kept_ = true;
}

void FrameChangeTracker::Invalidate() {
  kept_ = false;
  // Dropping the list also releases its hold on the textures.
  shown_ = DrawList();
  versions_.clear();
}

}  // namespace engine
