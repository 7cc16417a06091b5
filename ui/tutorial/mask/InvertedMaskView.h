#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Animation;
class RectTransform;
class Transform;
namespace ui {
class Canvas;
class Image;
}  // namespace ui
}  // namespace engine
class InvertedMaskBlocks;
class InvertedMaskRectView;

// The tutorial's screen cover: tap-swallowing blocks over everything or around one hole over the control
// the player must press, a highlight image moved onto that control and an animated circle drawn above it.
class InvertedMaskView : public engine::Component {
 public:
  // The circle's pulse scales it down to this at its smallest.
  static constexpr float RingPulseSmallest = 0.9f;
  // Canvas units between the ring and the target's corners, at the pulse's smallest.
  static constexpr float RingMargin = 24;
  // The highlight image is this much larger than the circle round the target.
  static constexpr float HighlightOverRing = 1.3f;

  engine::Ref<InvertedMaskRectView> _rectView;
  engine::Ref<InvertedMaskBlocks> _blocks;
  engine::Ref<engine::ui::Image> _highlightImage;
  engine::Ref<engine::Animation> _animation;
  engine::Ref<engine::ui::Canvas> _circleCanvas;

  void Show();
  void Hide();
  // Full cover.
  void LockInput();
  // Opens the hole over `rectTransform` once it has settled; the cover stays full until then.
  engine::Task<> TargetInput(engine::RectTransform* rectTransform);
  // Highlights the target (the image's rectangle, else `placeRect`): the highlight image onto its centre,
  // the circle drawn above it and the highlight rectangle grown over it.
  engine::Task<> Highlight(engine::ui::Image* image, engine::RectTransform* placeRect);
  engine::Task<> UnHighlight();

  // Moves the highlight image onto the target's centre, sized with its circle to surround the target, and
  // draws the circle above the target.
  void ShowHighlight(engine::RectTransform* target);
  // Sizes the circle so that it surrounds the target's rectangle, and the highlight image round it.
  void SurroundTarget(const engine::RectTransform& target);
  void HideHighlight();
  void PlaceCircleAbove(engine::RectTransform* target);

  // The canvas that decides the target's drawing order: the nearest root or sorting-overriding canvas.
  static engine::ui::Canvas* FindSortingCanvas(const engine::Transform& target);
  // `canvas` draws above `other`: a later sorting layer, or the same layer and a greater order.
  static bool IsDrawnAbove(const engine::ui::Canvas& canvas, const engine::ui::Canvas& other);
};
