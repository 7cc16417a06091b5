#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Tells whether a composed frame would put anything new on screen: a backend that keeps what it presented
// last skips drawing and presenting a frame identical to it. Two frames are alike when their commands are
// equal field by field and every texture they draw is the same object at the same version.
class FrameChangeTracker {
 public:
  // True when `list` differs from the frame kept last, or none is kept.
  bool Changed(const DrawList& list) const;
  // Where on screen `list` may differ from the kept frame, in whole pixels (top-left origin): the bounds of
  // each command that differs, as kept and as new. Empty when nothing differs; the whole frame when none is
  // kept, the size or the number of commands changed, or a differing text has no bounds. `textBounds` gives
  // a text command's pixels as drawn (nullopt when it cannot tell).
  using TextBounds = std::function<std::optional<Rect>(const DrawCommand&)>;
  std::optional<Rect> ChangedArea(const DrawList& list, const TextBounds& textBounds) const;
  // The same pixels as a few rectangles apart (at most kMaxAreas), whose bounds ChangedArea gives: changes far
  // from each other (a pulse in one corner, a spin in another) keep their own rectangle, so that what is
  // redrawn is about their own pixels rather than all between them. Rectangles that overlap, or that a common
  // one covers at little more cost, are one. Empty when nothing differs; the whole frame where ChangedArea is.
  static constexpr std::size_t kMaxAreas = 6;
  void ChangedAreas(const DrawList& list, const TextBounds& textBounds, std::vector<Rect>& areas) const;
  // Keeps `list` as the frame on screen.
  void Keep(DrawList list);
  // Forgets the kept frame: the next one is drawn whatever it holds (the window was exposed or resized).
  void Invalidate();

 private:
  bool kept_ = false;
  DrawList shown_;
  // The version of each command's texture when it was kept, 0 without one.
  std::vector<std::uint64_t> versions_;
};

}  // namespace engine
