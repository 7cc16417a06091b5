#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace engine {

// A Transform laid out in its parent's rectangle: anchors (fractions of the parent rect), a pivot (fraction
// of its own rect), the anchored position (pivot relative to the anchor reference point) and the size
// delta (size beyond the anchors' span). Under a parent without a rect the parent rect is empty, so the
// anchored position is the local position and the size is the size delta.
class RectTransform final : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform();

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  // Keeps the anchored position, so the rect moves around the new pivot.
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
  void SetAnchoredPosition3D(Vector3 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // In local space: (-pivot · size, size).
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  void CopyLocalFrom(const Transform& other) override;
  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 position) override;

  // Sends OnRectTransformDimensionsChange to this object and to descendants whose size changed.
  void NotifyDimensionsChanged();

 protected:
  void OnParentChanged() override { NotifyDimensionsChanged(); }

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  Vector2 SizeIn(const Rect& parentRect) const;
  // The kept world poses below go first: a listener of the notification may read them.
  void Changed() {
    PoseChanged();
    NotifyDimensionsChanged();
  }

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  // The size the last notification reported.
  Vector2 notifiedSize_{100, 100};
};

}  // namespace engine
