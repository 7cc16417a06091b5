/*
 * Glides a released scroll view to the child nearest its centre. Update waits until the view is
 * slow enough, marks a snap as pending, and on its next run picks the child, raises OnSnapped and
 * starts the glide. Each later Update moves the normalised position until the target is reached,
 * and the resting place is remembered so that the same stop is not reported again. SnapTo and
 * SnapToClosest start the glide directly, without the pending frame.
 */
#include "ui/components/MScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"

namespace {
// The midpoint of two diagonal corners is the centre whatever the rectangle's pivot, so
// differently pivoted children compare fairly.
engine::Vector3 MScrollRectWorldCentre(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return (corners[0] + corners[2]) * 0.5f;
}
}  // namespace

void MScrollRect::Awake() {
  if (!scrollRect) scrollRect = gameObject().GetComponent<engine::ui::ScrollRect>();
}

bool MScrollRect::Horizontal() const {
  return !scrollRect || scrollRect->horizontal;
}

float MScrollRect::Position() const {
  if (!scrollRect) return 0;
  return Horizontal() ? scrollRect->horizontalNormalizedPosition() : scrollRect->verticalNormalizedPosition();
}

void MScrollRect::SetPosition(float v) {
  if (!scrollRect) return;
  if (Horizontal())
    scrollRect->SetHorizontalNormalizedPosition(v);
  else
    scrollRect->SetVerticalNormalizedPosition(v);
}

void MScrollRect::SetValue(float v) {
  // A position set by code counts as a new place, so the view may snap again from there.
  settled_ = false;
  SetPosition(v);
}

void MScrollRect::Update() {
  if (routine_ == Routine::Pending) {
    // The routine's frame has passed: a drag begun meanwhile would have cleared it.
    if (engine::RectTransform* closest = Closest()) {
      OnSnapped.Raise(closest->GetSiblingIndex());
      StartGlide(*closest);
    } else {
      routine_ = Routine::None;
    }
  } else if (routine_ == Routine::Gliding) {
    Glide();
  } else if (snap && !dragging && scrollRect) {
    // Without this memory a resting view would meet the speed test below each time and raise
    // OnSnapped over and over. Moving more than 1e-4 in normalised position ends the rest.
    if (settled_ && std::abs(Position() - settledAt_) > 1e-4f) settled_ = false;
    // The comparison uses squares: a speed of 0.5 gives 0.25 and snaps, while 0.6 gives 0.36 and
    // keeps waiting.
    if (!settled_ && scrollRect->velocity.sqrMagnitude() <= SnapVelocitySqr) routine_ = Routine::Pending;
  }
}

void MScrollRect::StartGlide(const engine::RectTransform& element) {
  glideStart_ = Position();
  glideTarget_ = TargetOf(element);
  glideT_ = 0;
  routine_ = Routine::Gliding;
  // Takes the first step in the same frame; if a drag is in progress, this call cancels the glide
  // at once.
  Glide();
}

void MScrollRect::Glide() {
  if (dragging) {
    routine_ = Routine::None;
    return;
  }
  // Progress runs from 0 to 1: at a `snapSpeed` of 10, a frame of 0.02 s adds 0.2.
  glideT_ += engine::Time::deltaTime() * snapSpeed;
  if (glideT_ >= 1) {
    SetPosition(glideTarget_);
    routine_ = Routine::None;
    settled_ = true;
    // Read back rather than copied from the target, so the later comparison uses the value the
    // scroll view itself reports.
    settledAt_ = Position();
    return;
  }
  SetPosition(glideStart_ + (glideTarget_ - glideStart_) * std::clamp(glideT_, 0.0f, 1.0f));
}

void MScrollRect::OnBeginDrag(engine::ui::PointerEventData&) {
  OnValueChanged.Raise();
  dragging = true;
  settled_ = false;
  routine_ = Routine::None;
}

void MScrollRect::OnEndDrag(engine::ui::PointerEventData&) {
  // The drag's start cleared `settled_`, so even a drag that moved nothing is followed by a new
  // snap.
  dragging = false;
}

engine::RectTransform* MScrollRect::Closest() const {
  if (!viewT || !contentT) return nullptr;
  const engine::Vector3 centre = MScrollRectWorldCentre(*viewT);
  engine::RectTransform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (engine::Transform* child : contentT->children()) {
    if (!child->IsRectTransform()) continue;
    auto* rect = static_cast<engine::RectTransform*>(child);
    const float distance = (MScrollRectWorldCentre(*rect) - centre).magnitude();
    // The strict comparison lets the earlier child win when two are equally far from the centre.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = rect;
    }
  }
  return best;
}

float MScrollRect::TargetOf(const engine::RectTransform& element) const {
  if (!viewT || !contentT) return 0;
  const int axis = Horizontal() ? 0 : 1;
  const float viewLength = viewT->rect().size()[axis];
  const engine::Rect content = contentT->rect();
  const float range = content.size()[axis] - viewLength;
  // Content no longer than the view cannot scroll, and returning here also avoids dividing by
  // zero.
  if (range <= 0) return 0;
  // Measured from the content's low edge, where the normalised position 0 puts the view's low edge.
  const engine::Vector3 local = contentT->InverseTransformPoint(MScrollRectWorldCentre(element));
  const float fromLowEdge = (axis == 0 ? local.x : local.y) - content.min()[axis];
  // Puts the element's centre in the middle of the view, as far as the ends allow. With content of
  // 1000, a view of 200 and a centre at 500, it is (500 - 100) / 800 = 0.5; a centre at 50 gives
  // -50, clamped to 0.
  return std::clamp(fromLowEdge - viewLength / 2, 0.0f, range) / range;
}

void MScrollRect::SnapTo(std::int32_t index) {
  // An index out of range is ignored. Unlike SnapToClosest, this path does not raise OnSnapped.
  if (!contentT || index < 0 || index >= contentT->childCount()) return;
  engine::Transform& child = contentT->GetChild(index);
  if (!child.IsRectTransform()) return;
  StartGlide(static_cast<engine::RectTransform&>(child));
}

void MScrollRect::SnapToClosest() {
  engine::RectTransform* closest = Closest();
  // Drops a pending snap, which would otherwise report the element a second time.
  routine_ = Routine::None;
  if (!closest) return;
  OnSnapped.Raise(closest->GetSiblingIndex());
  StartGlide(*closest);
}

std::int32_t MScrollRect::GetSelectedIndex() const {
  const engine::RectTransform* closest = Closest();
  // 0 is also the answer without elements; GetSelected tells the two cases apart by returning
  // null.
  return closest ? closest->GetSiblingIndex() : 0;
}

engine::GameObject* MScrollRect::GetSelected() const {
  engine::RectTransform* closest = Closest();
  return closest ? &closest->gameObject() : nullptr;
}

void MScrollRect::SetDirty() {
  if (!scaleUnselected || !contentT) return;
  const std::int32_t selected = GetSelectedIndex();
  for (engine::Transform* child : contentT->children()) {
    const float s = child->GetSiblingIndex() == selected ? 1.0f : minScale;
    child->SetLocalScale({s, s, s});
  }
}

void MScrollRect::Enable(bool enable) {
  SetEnabled(enable);
  if (scrollbarT) scrollbarT->gameObject().SetActive(enable);
}
