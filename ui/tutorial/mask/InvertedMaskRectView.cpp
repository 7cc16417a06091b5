/*
 * Animates a hole shaped like the target inside an overlay. Show copies the shape, waits for the
 * target to stand still, matches the hole to it in overlay space, then runs a fade and a size
 * tween side by side; Hide runs the same pair towards zero. Both start with CancelActive, which
 * cancels the running token and kills the tweens. Because a component or target can disappear
 * during a wait, the coroutines hold references and test them again after resuming.
 */
#include "ui/tutorial/mask/InvertedMaskRectView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/tutorial/mask/TutorialRectGeometry.h"

namespace {

// Compares the squared distance, so the limit is 0.1 unit: a shift of 0.05 counts as still, one of
// 0.2 (squared 0.04) as movement.
bool RectViewCornerStill(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < 0.01f;
}

// Awaits a tween's end, a kill counting as one; errors are of no interest to the highlight.
engine::Task<> AwaitRectViewTween(std::shared_ptr<engine::tween::Tween> tween) {
  // The pointer is held by value, which keeps the tween alive here after CancelActive has dropped
  // the member.
  if (!tween) co_return;
  try {
    engine::Task<> done = tween->AwaitForCompletion();
    co_await done;
  } catch (const std::exception&) {
  }
}

}  // namespace

InvertedMaskRectView::~InvertedMaskRectView() { CancelActive(); }

void InvertedMaskRectView::Awake() {
  if (_canvasGroup) _canvasGroup->alpha = 0;
  if (_overlayImage) _overlayImage->gameObject().SetActive(false);
}

void InvertedMaskRectView::OnDisable() { ResetImmediate(); }

engine::RectTransform* InvertedMaskRectView::HoleRect() const {
  return _maskImage ? &_maskImage->rectTransform() : nullptr;
}

engine::RectTransform* InvertedMaskRectView::OverlayRect() const {
  return _overlayImage ? &_overlayImage->rectTransform() : nullptr;
}

void InvertedMaskRectView::CancelActive() {
  if (_cts) {
    // Cancelled before the tweens are killed: a Show that resumes because of the kill must already
    // see its token cancelled, or it would set the alpha back to 1.
    _cts->Cancel();
    _cts.reset();
  }
  if (_fadeTween) _fadeTween->Kill(false);
  if (_expandTween) _expandTween->Kill(false);
  _fadeTween.reset();
  _expandTween.reset();
}

void InvertedMaskRectView::ResetImmediate() {
  CancelActive();
  if (_canvasGroup) _canvasGroup->alpha = 0;
  if (engine::RectTransform* hole = HoleRect()) {
    hole->SetSizeDelta(engine::Vector2::zero());
    hole->SetLocalScale(engine::Vector3::one());
  }
  if (_overlayImage) _overlayImage->gameObject().SetActive(false);
}

// Copies the look only; size and position come from MatchRectTransform.
void InvertedMaskRectView::CopyImageSettings(const engine::ui::Image& src, engine::ui::Image& dst) {
  dst.SetSprite(src.sprite());
  dst.type = src.type;
  dst.preserveAspect = src.preserveAspect;
  dst.fillCenter = src.fillCenter;
  dst.fillMethod = src.fillMethod;
  dst.SetFillAmount(src.fillAmount());
  dst.fillOrigin = src.fillOrigin;
  dst.pixelsPerUnitMultiplier = src.pixelsPerUnitMultiplier;
  // White rather than the source's colour, so a tinted or half transparent target does not change
  // the hole.
  dst.SetColor(engine::Color::white());
}

// Overwrites what CopyImageSettings may have left on the same image from an earlier target.
void InvertedMaskRectView::SetSolidRectMask(engine::ui::Image& dst) {
  dst.SetSprite(nullptr);
  dst.type = engine::ui::Image::Type::Simple;
  dst.preserveAspect = false;
  dst.fillCenter = true;
  dst.SetFillAmount(1);
  dst.pixelsPerUnitMultiplier = 1;
  dst.SetColor(engine::Color::white());
}

bool InvertedMaskRectView::IsTargetInsideOwnCanvas(const engine::RectTransform* target,
                                                   const engine::Vector3* worldCorners, int cornerCount) {
  // Index 2 is read below, so at least three corners are needed.
  if (!target || !worldCorners || cornerCount < 3) return false;
  const engine::Vector3 bottomLeft = worldCorners[0], topRight = worldCorners[2];
  // A rectangle under 1 world unit on either axis is treated as not laid out yet.
  if (std::abs(topRight.x - bottomLeft.x) < 1 || std::abs(topRight.y - bottomLeft.y) < 1) return false;
  engine::ui::Canvas* canvas = engine::ui::Canvas::FindCanvas(*target);
  // Without a canvas there is nothing to measure against; passing here keeps the settle wait from
  // running to its limit.
  if (!canvas) return true;
  auto* root = dynamic_cast<engine::RectTransform*>(&canvas->rootCanvas().transform());
  if (!root) return true;
  const engine::Vector3 middle{(bottomLeft.x + topRight.x) / 2, (bottomLeft.y + topRight.y) / 2,
                               (bottomLeft.z + topRight.z) / 2};
  // Only the middle is tested, so a target that is partly off the canvas still passes. With a root
  // spanning -960..960 in x, a middle at 1030 is inside the widened limit of 1040 and one at 1050
  // is not.
  const engine::Vector3 local = root->InverseTransformPoint(middle);
  const engine::Rect area = root->rect();
  constexpr float widen = 80;
  return local.x >= area.xMin() - widen && local.x <= area.xMax() + widen && local.y >= area.yMin() - widen &&
         local.y <= area.yMax() + widen;
}

bool InvertedMaskRectView::IsHoleOffDest(const engine::RectTransform* hole, const engine::RectTransform* dest) {
  if (!hole || !dest) return false;
  // Reads the anchored position as a point in `dest`'s space, which relies on the centre anchors
  // MatchRectTransform sets. For an x range of -500..500, 530 is still on and 541 is off.
  const engine::Vector2 p = hole->anchoredPosition();
  const engine::Rect area = dest->rect();
  constexpr float margin = 40;
  return p.y < area.yMin() - margin || p.y > area.yMax() + margin || p.x < area.xMin() - margin ||
         p.x > area.xMax() + margin;
}

engine::Task<> InvertedMaskRectView::WaitTargetRectSettled(engine::RectTransform* target,
                                                           engine::CancellationToken token) {
  if (!target) co_return;
  const engine::Ref<engine::RectTransform> alive = target;
  auto corners = alive->GetWorldCorners();
  engine::Vector3 lastMin = corners[0], lastMax = corners[2];
  int still = 0;
  for (int test = 1; test <= TutorialRectGeometry::kMaxTests; ++test) {
    co_await engine::EndOfFrame();
    // The frame wait above takes no token, so cancellation and a lost target are both noticed
    // here, before the corners are read.
    if (token.IsCancellationRequested() || !alive) co_return;
    // Applies pending layout first, so that the corners are current and a late layout pass is not
    // missed.
    engine::ui::CanvasUpdateRegistry::ForceUpdateCanvases();
    corners = alive->GetWorldCorners();
    const bool moved = !RectViewCornerStill(corners[0], lastMin) || !RectViewCornerStill(corners[2], lastMax);
    lastMin = corners[0];
    lastMax = corners[2];
    // Moving or lying outside the canvas starts the count again: still, moved, still, still ends
    // at the fourth test. Running out of tests returns in the same way, so callers go on with the
    // rectangle as it then is.
    still = !moved && IsTargetInsideOwnCanvas(alive.get(), corners.data(), 4) ? still + 1 : 0;
    if (still >= 2) co_return;
  }
}

bool InvertedMaskRectView::MatchRectTransform(const engine::RectTransform* from, engine::RectTransform* to) {
  if (!to) return false;
  engine::Vector2 a, b;
  if (!TutorialRectGeometry::TryWorldRectToLocal(from, OverlayRect(), a, b)) return false;
  // The converted corners may arrive swapped, for instance from a rotated target. (30,10) and
  // (-10,50) become lo (-10,10) and hi (30,50), which gives position (10,30) and size 40 by 40.
  const engine::Vector2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  const engine::Vector2 size{hi.x - lo.x, hi.y - lo.y};
  if (size.x < 1 || size.y < 1) return false;
  // With both anchors on one point, sizeDelta is the size itself and does not depend on the
  // overlay's size.
  to->SetAnchorMin({0.5f, 0.5f});
  to->SetAnchorMax({0.5f, 0.5f});
  to->SetAnchoredPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
  to->SetSizeDelta(size);
  to->SetLocalRotation(engine::Quaternion::identity());
  to->SetLocalScale(engine::Vector3::one());
  return true;
}

engine::Task<> InvertedMaskRectView::Show(engine::ui::Image* target, engine::RectTransform* placeRect) {
  // The image's own rectangle wins; `placeRect` counts only when there is no image.
  engine::RectTransform* geometry = target ? &target->rectTransform() : placeRect;
  if (!geometry || !_maskImage || !_canvasGroup || !_overlayImage) co_return;
  const engine::Ref<InvertedMaskRectView> self = this;
  // Ends the earlier run before `_cts` is replaced. Each run keeps its own token, so an older Show
  // still sees its cancellation after a newer one has installed a fresh source.
  CancelActive();
  _cts = std::make_unique<engine::CancellationTokenSource>();
  const engine::CancellationToken token = _cts->Token();
  if (target)
    CopyImageSettings(*target, *_maskImage);
  else
    SetSolidRectMask(*_maskImage);
  const engine::Ref<engine::RectTransform> alive = geometry;
  engine::Task<> settle = WaitTargetRectSettled(geometry, token);
  co_await settle;
  // A later Show, Hide or reset ended the wait: that one owns the rectangle now.
  if (!self || token.IsCancellationRequested() || !alive) co_return;
  if (!MatchRectTransform(alive.get(), HoleRect())) co_return;
  // A hole this far out suggests that the target is still sliding in, so it gets one more wait and
  // match. The second result is used without another test.
  if (IsHoleOffDest(HoleRect(), OverlayRect())) {
    engine::Task<> again = WaitTargetRectSettled(alive.get(), token);
    co_await again;
    if (!self || token.IsCancellationRequested() || !alive) co_return;
    if (!MatchRectTransform(alive.get(), HoleRect())) co_return;
  }
  engine::RectTransform& hole = *HoleRect();
  // The matched size is saved as the tween's goal before the hole collapses to zero. A size of 200
  // by 80 with a multiplier of 1.1 grows to 220 by 88.
  const engine::Vector2 size = hole.sizeDelta();
  hole.SetSizeDelta(engine::Vector2::zero());
  hole.SetLocalScale(engine::Vector3::one());
  _canvasGroup->alpha = 0;
  _fadeTween = engine::tween::DOFade(*_canvasGroup, 1, _fadeDuration);
  _fadeTween->SetEase(_fadeEase).SetUpdate(true);
  _expandTween = engine::tween::DOSizeDelta(hole, {size.x * _sizeMultiplier, size.y * _sizeMultiplier},
                                            _holeExpandDuration);
  _expandTween->SetEase(_expandEase).SetUpdate(true);
  engine::Task<> fade = AwaitRectViewTween(_fadeTween);
  engine::Task<> expand = AwaitRectViewTween(_expandTween);
  // Both tweens are awaited because their lengths differ; by default the fade takes 0.25 s and the
  // growth 0.5 s, so Show ends with the growth.
  co_await fade;
  co_await expand;
  // A killed tween also ends the awaits, so without the token test an interrupted Show would light
  // up the overlay over a later Hide.
  if (self && _canvasGroup && !token.IsCancellationRequested()) _canvasGroup->alpha = 1;
}

engine::Task<> InvertedMaskRectView::Hide() {
  if (!_maskImage || !_canvasGroup || !_overlayImage) co_return;
  const engine::Ref<InvertedMaskRectView> self = this;
  CancelActive();
  _cts = std::make_unique<engine::CancellationTokenSource>();
  engine::RectTransform& hole = *HoleRect();
  // The size is left alone: the hole shrinks from wherever an interrupted Show stopped it, without
  // a jump.
  hole.SetLocalScale(engine::Vector3::one());
  _fadeTween = engine::tween::DOFade(*_canvasGroup, 0, _fadeDuration);
  _fadeTween->SetEase(_fadeEase).SetUpdate(true);
  _expandTween = engine::tween::DOSizeDelta(hole, engine::Vector2::zero(), _holeExpandDuration);
  _expandTween->SetEase(_expandEase).SetUpdate(true);
  engine::Task<> fade = AwaitRectViewTween(_fadeTween);
  engine::Task<> expand = AwaitRectViewTween(_expandTween);
  co_await fade;
  co_await expand;
  if (self && _overlayImage) _overlayImage->gameObject().SetActive(false);
}
