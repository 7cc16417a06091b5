#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace engine::ui {

class Text;

// Screen pixel (bottom-left origin) of a UI element's pivot, as flights take their sources and targets:
// on an overlay canvas its world x and y, on a camera or world canvas through that canvas's camera.
Vector2 ScreenPositionOf(const Transform& element);

// The larger of the screen's width and height; flight distances and particle speeds scale with it.
float LargerScreenSide();

// A root overlay canvas for effects, drawn above the HUD (a high sorting order) and never hit by taps.
RectTransform& CreateEffectsLayer(const std::string& name = "UIParticles", int sortingOrder = 1000);

// Labels that each show one sprite tag, reused between flights so a burst of icons does not build and
// destroy objects every time. Labels sit under the container of an overlay canvas, so a screen position
// is their world position. Main thread only.
class SpriteLabelPool {
 public:
  // `size`: font size of the labels (the icon is as tall as its ascent).
  explicit SpriteLabelPool(RectTransform& container, float size = 64);

  // An active label showing `spriteName` at `screen`, drawn over the labels taken before it.
  Text& Get(std::string_view spriteName, Vector2 screen);
  // Hides the label for the next Get; a label of another pool or one already returned is ignored.
  void Release(Text& label);

  std::size_t ActiveCount() const { return active_.size(); }
  std::size_t PooledCount() const { return free_.size(); }

 private:
  void Forget(std::vector<Ref<Text>>& list);

  Ref<RectTransform> container_;
  float size_;
  std::vector<Ref<Text>> free_;
  std::vector<Ref<Text>> active_;
};

}  // namespace engine::ui
