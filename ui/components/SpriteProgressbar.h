#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// A world-space bar of a background sprite and a fill sprite whose drawn width follows a value in 0..1,
// the fill keeping its left edge at the left end of the full bar. The fill renderer is drawn by its size
// (sliced), so the width is set without scaling the fill's children. With `faceCamera` the whole bar turns
// like the main camera on each new value.
class SpriteProgressbar : public engine::Component {
 public:
  // Its world scale on X turns world widths into the fill's local ones.
  engine::Ref<engine::Transform> bgT;
  engine::Ref<engine::Transform> fillT;
  engine::Ref<engine::SpriteRenderer> bgRend;
  engine::Ref<engine::SpriteRenderer> fillRend;
  bool faceCamera = false;
  engine::Ref<engine::Transform> cameraTransform;
  // The fill's world bounds at full size, taken once; its X extent is half the full width.
  engine::Bounds startFillBounds;
  bool hasInit = false;

  // One-time set-up (also on creation and on the first value); waits for the fill renderer to be set.
  void Init();
  // Draws a fill of `value`: the width follows the value as given, the offset a share clamped to
  // 0.01..0.99. A bar that is not active in the scene, or whose background has no width, keeps its
  // last drawing.
  void SetValue(float value);

 protected:
  void Awake() override { Init(); }
};
