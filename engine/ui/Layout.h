/*
 * Declares the components that report minimum, preferred and flexible sizes, those that place or
 * size rects, and a rebuilder that drives both. A layout group plays both parts: it reports totals
 * upward through its getters and positions its children in its set calls. An axis is passed as an
 * index, 0 for horizontal and 1 for vertical, which lets the two set calls of a class share one
 * routine. Input has to be calculated first, because the group getters only return stored totals.
 */
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayout.h"
#include "engine/ui/Text.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Which rect values a controller drives; bookkeeping for tools only, with no effect at run time.
enum class DrivenTransformProperties : int {
  // One bit per value, so sets can be joined and tested bitwise. A scoped enum has no built-in |
  // operator, so joining two flags takes a cast through int or an operator defined for the type.
  None = 0,
  AnchoredPositionX = 1 << 1,
  AnchoredPositionY = 1 << 2,
  AnchorMinX = 1 << 3,
  AnchorMinY = 1 << 4,
  AnchorMaxX = 1 << 5,
  AnchorMaxY = 1 << 6,
  SizeDeltaX = 1 << 7,
  SizeDeltaY = 1 << 8,
  PivotX = 1 << 9,
  PivotY = 1 << 10,
};
// Keeps no state: Add drops its arguments, so the driver and rect pointers are not held and Clear
// has nothing to release.
class DrivenRectTransformTracker {
 public:
  void Add(const Component* driver, RectTransform* rect, DrivenTransformProperties properties) {
    static_cast<void>(driver), static_cast<void>(rect), static_cast<void>(properties);
  }
  void Clear() {}
};

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
};

// Layout passes over a subtree: input bottom-up, then controllers top-down, horizontal then vertical.
class LayoutRebuilder {
 public:
  // Widths are settled before heights are asked for, since text that wraps can only tell its
  // height for a known width.
  static void Rebuild(RectTransform& root);
  // Highest ancestor reached while the parent carries an enabled layout group.
  static RectTransform& LayoutRootOf(RectTransform& rect);
};

// Lets an object state its sizes by hand. The getters return the fields as they stand, the
// starting -1 included, so a caller going through ILayoutElement has to cope with negative values.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignore = false;
  float minWidthValue = -1, minHeightValue = -1;
  float preferredWidthValue = -1, preferredHeightValue = -1;
  float flexibleWidthValue = -1, flexibleHeightValue = -1;
  // Starts at 1 while a LayoutGroup reports 0, so the two differ in priority when they sit on one
  // object.
  int priority = 1;

  bool ignoreLayout() const override { return ignore; }
  float minWidth() const override { return minWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }
  // The fields above are plain data and assigning one runs no code, so a change does not ask for a
  // new layout by itself.
  void SetDirty();
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Three rows of three: value % 3 gives the column (left, center, right) and value / 3 the row.
// MiddleRight is 5, so column 2 and row 1. Reordering the names breaks this arithmetic.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// The totals are private, so derived groups can reach them only through the protected methods.
// They start at 0, which is also what the getters report until a calculate pass has stored
// something.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  int layoutPriority() const override { return 0; }
  void CalculateLayoutInputHorizontal() override;

  RectTransform& rectTransform() const;
  // Active children that take part in layout, in sibling order.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  void SetDirty();
  // Whether the children changed (added, removed, reordered, (de)activated) since the last call.
  bool ChildrenChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A new size of the group's own rect changes the space there is to share out.
  void OnRectTransformDimensionsChange() override { SetDirty(); }

  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale = 1);
  static void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scale = 1);
  // The axis must be 0 or 1: the arrays have two entries and the index is not checked.
  float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
  float TotalMin(int axis) const { return totalMin_[axis]; }
  float TotalFlexible(int axis) const { return totalFlexible_[axis]; }

 private:
  std::vector<RectTransform*> rectChildren_;
  std::vector<const void*> signature_;
  float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

 protected:
  // isVertical tells how the children are stacked, axis which dimension is handled.
  // HorizontalLayoutGroup passes (0, false) along its row and (1, false) across it;
  // VerticalLayoutGroup passes (1, true) along its column and (0, true) across it.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform& child, int axis, bool control, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  // The values work as two bits: bit 0 means right and bit 1 means lower, so LowerRight is 1 + 2 =
  // 3.
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);
};

// The mode is held per axis and both start Unconstrained; the horizontal set call leads to Fit(0),
// the vertical one to Fit(1).
class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void OnEnable() override;

 private:
  void Fit(int axis);
};

}  // namespace engine::ui
