/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta.
 * Both are worked out on request from the parent's rect, so a parent's resize needs no write to
 * its children. Setters that can alter the size report the pose and then the dimensions, while
 * those that only move the rect report the pose alone. The dimension notice travels down the
 * hierarchy and stops at a rect whose size is unchanged.
 */
#include "engine/scene/RectTransform.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform::RectTransform() : Transform(true) {}

// rect() calls this and this calls the parent's rect(), so one query climbs until it meets a
// parent without a rect or the top.
Rect RectTransform::ParentRect() const {
  const Transform* p = parent();
  if (p && p->IsRectTransform()) return static_cast<const RectTransform*>(p)->rect();
  return Rect::zero();
}

// The pivot picks a point between the anchors. With anchors 0 and 1, pivot 0.25 and a parent from
// -50 with width 200, x is -50 + 200 * 0.25 = 0.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                       anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return parentRect.min() + Mul(parentRect.size(), anchor);
}

Vector2 RectTransform::SizeIn(const Rect& parentRect) const {
  // A parent 200 wide with anchors 0.25 and 0.75 spans 100; a delta of -20 leaves 80.
  return Mul(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
  const Vector2 size = SizeIn(ParentRect());
  // The pivot is the local origin: width 80 with pivot 0.25 runs from -20 to 60.
  return Rect(Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size);
}

void RectTransform::CopyLocalFrom(const Transform& other) {
  Transform::CopyLocalFrom(other);
  if (!other.IsRectTransform()) return;
  const auto& o = static_cast<const RectTransform&>(other);
  anchorMin_ = o.anchorMin_;
  anchorMax_ = o.anchorMax_;
  pivot_ = o.pivot_;
  anchoredPosition_ = o.anchoredPosition_;
  sizeDelta_ = o.sizeDelta_;
  // Carried along so that a copy whose size matches the last reported one doesn't announce a
  // change.
  notifiedSize_ = o.notifiedSize_;
  PoseChanged();
}

// Only z comes from the stored localPosition_; x and y follow the layout, so SetLocalPosition
// converts them back to an anchored position.
Vector3 RectTransform::localPosition() const {
  const Vector2 p = AnchorReference(ParentRect()) + anchoredPosition_;
  return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
  anchoredPosition_ = Vector2(position.x, position.y) - AnchorReference(ParentRect());
  localPosition_.z = position.z;
  PoseChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  Changed();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  Changed();
}

void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  PoseChanged();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  anchoredPosition_ = {v.x, v.y};
  localPosition_.z = v.z;
  PoseChanged();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  Changed();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Mul(offset, Vector2::one() - pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  // Weighted by the pivot, not its complement, so that here offsetMin is the one that stays.
  anchoredPosition_ += Mul(offset, pivot_);
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vector2 parentSize = ParentRect().size();
  // SizeIn solved for the delta: 80 wanted over an anchor span of 100 gives -20.
  sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  // With both anchors on the edge the delta is the full size. For Right, inset 10, size 50 and
  // pivot 0.5 the position is -35, so the rect lies from -60 to -10 off that edge.
  anchoredPosition_[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  const Matrix4x4 toWorld = localToWorldMatrix();
  for (auto& c : corners) c = toWorld.MultiplyPoint3x4(c);
  return corners;
}

void RectTransform::NotifyDimensionsChanged() {
  if (!gameObject_) return;
  const Vector2 size = rect().size();
  // Children's sizes depend on this rect only through its size, so the whole subtree can be
  // skipped.
  if (size == notifiedSize_) return;
  // Stored before the listeners run, so a nested notification at the same size ends above. An
  // inactive object stores it too, without calling its components.
  notifiedSize_ = size;
  GameObject& go = gameObject();
  if (go.activeInHierarchy()) {
    // Held as Refs because one listener may destroy another that is still waiting its turn.
    std::vector<Ref<Component>> listeners;
    for (Component* c : go.GetAllComponents())
      if (c->HasAwoken() && c->enabled()) listeners.emplace_back(c);
    for (auto& c : listeners) {
      if (!c) continue;
      try {
        c->OnRectTransformDimensionsChange();
      } catch (...) {
        Log::Exception(std::current_exception());
      }
    }
  }
  // Fetched after the listeners ran, so changes they made to the hierarchy are seen.
  const auto children = this->children();
  for (Transform* child : children)
    if (child->IsRectTransform()) static_cast<RectTransform*>(child)->NotifyDimensionsChanged();
}

}  // namespace engine
