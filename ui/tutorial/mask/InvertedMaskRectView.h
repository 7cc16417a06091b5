#pragma once

#include <array>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "engine/tween/Ease.h"

namespace engine {
class CancellationTokenSource;
class RectTransform;
namespace tween {
class Tween;
}
namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui
}  // namespace engine

// The highlight rectangle over the control the player must press: it fades in while a copy of the
// control's shape (the hole) grows from nothing to the control's size, and fades out while it shrinks.
// Every Show or Hide first cancels the one before.
class InvertedMaskRectView : public engine::Component {
 public:
  // Its rectangle is the frame of the hole's coordinates.
  engine::Ref<engine::ui::Image> _overlayImage;
  // The hole: takes the target's shape, grows and shrinks.
  engine::Ref<engine::ui::Image> _maskImage;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  float _fadeDuration = 0.25f;
  float _holeExpandDuration = 0.5f;
  engine::tween::Ease _fadeEase = engine::tween::Ease::OutQuad;
  engine::tween::Ease _expandEase = engine::tween::Ease::OutBack;
  float _sizeMultiplier = 1;

  ~InvertedMaskRectView() override;

  // Shapes the hole after `target` (an image; a plain white rectangle over `placeRect` without one), waits
  // for the rectangle to settle, then fades in and grows the hole to its size.
  engine::Task<> Show(engine::ui::Image* target, engine::RectTransform* placeRect);
  // Fades out and shrinks the hole, then deactivates the overlay.
  engine::Task<> Hide();
  // Everything off at once, the running show or hide stopped where it stands.
  void ResetImmediate();

  static void CopyImageSettings(const engine::ui::Image& src, engine::ui::Image& dst);
  static void SetSolidRectMask(engine::ui::Image& dst);
  // Waits, testing at the end of each frame, until the rectangle stood still inside its own canvas for 2
  // frames in a row, or 90 tests passed; ends quietly once the token is cancelled or the target is gone.
  static engine::Task<> WaitTargetRectSettled(engine::RectTransform* target, engine::CancellationToken token);
  static bool IsTargetInsideOwnCanvas(const engine::RectTransform* target, const engine::Vector3* worldCorners,
                                      int cornerCount);
  // The hole's position lies more than 40 units outside `dest`'s rectangle on either axis.
  static bool IsHoleOffDest(const engine::RectTransform* hole, const engine::RectTransform* dest);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void CancelActive();
  // Lays `to` over `from` in the overlay's space; false when that fails or is under 1 unit on an axis.
  bool MatchRectTransform(const engine::RectTransform* from, engine::RectTransform* to);
  engine::RectTransform* HoleRect() const;
  engine::RectTransform* OverlayRect() const;

  std::unique_ptr<engine::CancellationTokenSource> _cts;
  std::shared_ptr<engine::tween::Tween> _fadeTween, _expandTween;
};
