/*
 * Drives the tutorial mask through two helpers: `_blocks` decides where taps get through, and
 * `_rectView` draws the hole over the target. Show begins with everything covered, TargetInput
 * opens a hole for one rectangle, and Highlight and UnHighlight change only the visuals. Highlight
 * also centres and sizes the ring around the target and lifts the animated circle above the
 * target's canvas when needed. Hide drops all of it at once, without fading.
 */
#include "ui/tutorial/mask/InvertedMaskView.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/tutorial/mask/InvertedMaskBlocks.h"
#include "ui/tutorial/mask/InvertedMaskRectView.h"
#include "ui/tutorial/mask/TutorialRectGeometry.h"

void InvertedMaskView::Show() {
  gameObject().SetActive(true);
  if (_animation) {
    // Stopping first makes an animation that is still running start again.
    _animation->Stop();
    _animation->Play();
  }
  LockInput();
}

void InvertedMaskView::LockInput() {
  if (_blocks) _blocks->SetMaxSize();
}

void InvertedMaskView::Hide() {
  if (_rectView) _rectView->ResetImmediate();
  if (_blocks) _blocks->Hide();
  gameObject().SetActive(false);
  HideHighlight();
  if (_animation) _animation->Stop();
}

engine::Task<> InvertedMaskView::TargetInput(engine::RectTransform* rectTransform) {
  if (!rectTransform) {
    engine::Log::Error(gameObject().name() + " rectTransform is null");
    co_return;
  }
  if (!_blocks) {
    engine::Log::Error(gameObject().name() + " has no blocks to open a hole in");
    co_return;
  }
  // A local reference is held across the frame wait, since the blocks may be destroyed meanwhile.
  const engine::Ref<InvertedMaskBlocks> blocks = _blocks;
  // Covers everything again first, so taps cannot pass through an earlier hole while the new
  // target settles.
  LockInput();
  engine::ui::CanvasUpdateRegistry::ForceUpdateCanvases();
  co_await engine::EndOfFrame();
  if (!blocks) co_return;
  co_await blocks->ShowExcludeRect(rectTransform);
  co_await engine::EndOfFrame();
}

engine::Task<> InvertedMaskView::Highlight(engine::ui::Image* image, engine::RectTransform* placeRect) {
  if (!image && !placeRect) {
    engine::Log::Error(gameObject().name() + " highlight image is null");
    co_return;
  }
  if (!_rectView) co_return;
  engine::RectTransform* target = image ? &image->rectTransform() : placeRect;
  // The ring appears at once, from the target's present corners, while the rectangle view first
  // waits for the target to settle.
  ShowHighlight(target);
  PlaceCircleAbove(target);
  const engine::Ref<InvertedMaskRectView> rectView = _rectView;
  engine::Task<> show = rectView->Show(image, placeRect);
  co_await show;
}

engine::Task<> InvertedMaskView::UnHighlight() {
  if (!_rectView) co_return;
  HideHighlight();
  const engine::Ref<InvertedMaskRectView> rectView = _rectView;
  engine::Task<> hide = rectView->Hide();
  co_await hide;
}

void InvertedMaskView::ShowHighlight(engine::RectTransform* target) {
  if (!_highlightImage || !target) return;
  // The middle of opposite corners is used because the transform's own position follows its pivot,
  // which need not be central.
  const auto corners = target->GetWorldCorners();
  _highlightImage->transform().SetPosition({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2,
                                            (corners[0].z + corners[2].z) / 2});
  SurroundTarget(*target);
  _highlightImage->gameObject().SetActive(true);
}

void InvertedMaskView::SurroundTarget(const engine::RectTransform& target) {
  const auto* parent = dynamic_cast<const engine::RectTransform*>(_highlightImage->transform().parent());
  engine::Vector2 min, max;
  // sizeDelta is in the parent's units, so the target is measured in that space. If this fails,
  // the ring keeps its previous size.
  if (!parent || !TutorialRectGeometry::TryWorldRectToLocal(&target, parent, min, max)) return;
  const engine::Vector2 size{std::abs(max.x - min.x), std::abs(max.y - min.y)};
  // An ellipse through the target's corners is √2 times its sides; the ring stays outside them at the
  // smallest of its pulse, with a margin, so the target's text shows inside it.
  constexpr float kThroughCorners = 1.41421356f;
  // Dividing by the smallest pulse scale makes up for the shrinking. Were that scale 0.9 and the
  // margin 10, a side of 100 would give 141.4 / 0.9 + 10, about 167.
  const engine::Vector2 ring = size * (kThroughCorners / RingPulseSmallest) +
                               engine::Vector2{RingMargin, RingMargin};
  if (engine::Transform* circle = _highlightImage->transform().Find("Circle"))
    if (engine::RectTransform* rt = circle->gameObject().rectTransform()) rt->SetSizeDelta(ring);
  // The outer image is sized from the ring, not from the target, so the two keep their proportion.
  _highlightImage->rectTransform().SetSizeDelta(ring * HighlightOverRing);
}

void InvertedMaskView::HideHighlight() {
  if (_highlightImage) _highlightImage->gameObject().SetActive(false);
}

// Finds the canvas that decides the target's draw order. A nested canvas without its own sorting
// follows the one above it, so the search climbs until it meets a root or an overriding canvas,
// and returns null when the chain runs out.
engine::ui::Canvas* InvertedMaskView::FindSortingCanvas(const engine::Transform& target) {
  const engine::Transform* from = &target;
  while (from) {
    engine::ui::Canvas* canvas = engine::ui::Canvas::FindCanvas(*from);
    if (!canvas) return nullptr;
    if (canvas->isRootCanvas() || canvas->overrideSorting) return canvas;
    // Continues from the canvas's parent, since searching from the canvas itself could find it
    // again and never end.
    from = canvas->transform().parent();
  }
  return nullptr;
}

bool InvertedMaskView::IsDrawnAbove(const engine::ui::Canvas& canvas, const engine::ui::Canvas& other) {
  // Layer ids are only identifiers, so different layers are ranked by ValueOf; sortingOrder counts
  // only within one layer. Equal canvases are not above each other, and the result is then false.
  if (canvas.sortingLayerID != other.sortingLayerID)
    return engine::ui::SortingLayers::ValueOf(canvas.sortingLayerID) >
           engine::ui::SortingLayers::ValueOf(other.sortingLayerID);
  return canvas.sortingOrder > other.sortingOrder;
}

void InvertedMaskView::PlaceCircleAbove(engine::RectTransform* target) {
  if (!_animation || !target) return;
  engine::ui::Canvas* nearest = engine::ui::Canvas::FindCanvas(transform());
  engine::ui::Canvas* maskCanvas = nearest ? &nearest->rootCanvas() : nullptr;
  engine::ui::Canvas* targetCanvas = FindSortingCanvas(*target);
  if (!maskCanvas || !targetCanvas) return;
  // Found or added on first need and then kept, so repeated highlights do not add more canvases.
  if (!_circleCanvas) {
    engine::GameObject& circle = _animation->gameObject();
    auto* canvas = circle.GetComponent<engine::ui::Canvas>();
    _circleCanvas = canvas ? canvas : &circle.AddComponent<engine::ui::Canvas>();
  }
  if (IsDrawnAbove(*targetCanvas, *maskCanvas)) {
    _circleCanvas->overrideSorting = true;
    _circleCanvas->sortingLayerID = targetCanvas->sortingLayerID;
    // One step above the target in its own layer: a target at order 50 puts the circle at 51.
    _circleCanvas->sortingOrder = targetCanvas->sortingOrder + 1;
  } else {
    // Drops an override left by an earlier target, so the circle sorts with the mask's canvas
    // again.
    _circleCanvas->overrideSorting = false;
  }
}
