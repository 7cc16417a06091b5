/*
 * Computes sizes and positions of UI rects in four passes that LayoutRebuilder::Rebuild runs in a
 * fixed order: measure widths, apply widths, measure heights, apply heights. Measuring goes from
 * the children up and leaves totals in each group; applying goes from the parents down and hands
 * out the space. LayoutUtility merges the answers of the active layout elements on one object into
 * a single size, which groups and ContentSizeFitter read. Groups work on the child list gathered
 * while measuring widths, so the later steps rely on that one having run. The SetDirty methods
 * only mark a rect in CanvasUpdateRegistry.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace detail {
void RegisterLayoutGroup(LayoutGroup& g);
}

namespace {

// Merges one layout value over all active elements of the object: the highest priority wins, and
// at equal priority the larger value does. `fallback` is returned when no element supplies a
// value.
template <typename F>
float Property(const RectTransform& rect, F&& get, float fallback) {
  float value = fallback;
  int maxPriority = std::numeric_limits<int>::min();
  rect.gameObject().ForEachComponent<ILayoutElement>([&](ILayoutElement& e) {
    auto* c = dynamic_cast<Component*>(&e);
    if (c && !c->isActiveAndEnabled()) return true;
    const int priority = e.layoutPriority();
    if (priority < maxPriority) return true;
    const float prop = get(e);
    // A negative value means "not supplied" and must not raise maxPriority. If an element at
    // priority 1 answers −1 and one at priority 0 answers 80, the result is 80, whichever comes
    // first.
    if (prop < 0) return true;
    if (priority > maxPriority) {
      value = prop;
      maxPriority = priority;
    } else if (prop > value) {
      value = prop;
    }
    return true;
  });
  return value;
}

// One active ignorer that says yes is enough, and the search ends there. A disabled one has no
// say.
bool Ignored(const RectTransform& rect) {
  bool ignored = false;
  rect.gameObject().ForEachComponent<ILayoutIgnorer>([&](ILayoutIgnorer& i) {
    auto* c = dynamic_cast<Component*>(&i);
    ignored = (!c || c->isActiveAndEnabled()) && i.ignoreLayout();
    return !ignored;
  });
  return ignored;
}

// Calls `f` with each child that is a rect transform, by index, so a child added or removed meanwhile
// neither invalidates the walk nor costs a copy of the list.
template <typename F>
void ForEachRectChild(RectTransform& rect, F&& f) {
  for (std::size_t i = 0; i < rect.children().size(); ++i)
    if (Transform* child = rect.children()[i]; child->IsRectTransform()) f(static_cast<RectTransform&>(*child));
}

template <typename F>
void Calculate(RectTransform& rect, F&& f) {
  if (!rect.gameObject().activeInHierarchy()) return;
  // Children are measured before their parent, because a group adds up the sizes its children
  // report.
  ForEachRectChild(rect, [&](RectTransform& child) { Calculate(child, f); });
  rect.gameObject().ForEachComponent<ILayoutElement>([&](ILayoutElement& e) {
    auto* c = dynamic_cast<Component*>(&e);
    if (!c || c->isActiveAndEnabled()) f(e);
    return true;
  });
}

template <typename F>
void Control(RectTransform& rect, F&& f) {
  if (!rect.gameObject().activeInHierarchy()) return;
  // Controllers that size their own rect go first, then those that place their children.
  for (const bool self : {true, false})
    rect.gameObject().ForEachComponent<ILayoutController>([&](ILayoutController& c) {
      if ((dynamic_cast<ILayoutSelfController*>(&c) != nullptr) == self &&
          dynamic_cast<Component*>(&c)->isActiveAndEnabled())
        f(c);
      return true;
    });
  // Children come last: their own controllers read the rect that this object's controllers have
  // just set. This is the reverse of the order in Calculate.
  ForEachRectChild(rect, [&](RectTransform& child) { Control(child, f); });
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](ILayoutElement& e) { return e.minWidth(); }, 0)
                   : Property(
                         rect, [](ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float pref = axis == 0 ? Property(
                                     rect, [](ILayoutElement& e) { return e.preferredWidth(); }, 0)
                               : Property(
                                     rect, [](ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // Preferred is never below the minimum, so code that blends from min to preferred can count on
  // min <= preferred.
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : Property(
                         rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// The order matters: widths are applied before heights are measured, since a height may depend on
// the final width. A flexible grid, for instance, derives its row count from its current rect
// width.
void LayoutRebuilder::Rebuild(RectTransform& root) {
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

// Climbs as long as the direct parent is a rect transform with an active layout group, as a size
// change below can move everything in that chain. With groups on A and B in A > B > C, the root
// for C is A; if B has no active group, the root is C itself, whatever A has.
RectTransform& LayoutRebuilder::LayoutRootOf(RectTransform& rect) {
  RectTransform* root = &rect;
  for (Transform* p = rect.parent(); p && p->IsRectTransform(); p = p->parent()) {
    bool group = false;
    p->gameObject().ForEachComponent<ILayoutGroup>([&](ILayoutGroup& g) {
      auto* c = dynamic_cast<Component*>(&g);
      group = c && c->isActiveAndEnabled();
      return !group;
    });
    if (!group) break;
    root = static_cast<RectTransform*>(p);
  }
  return *root;
}

void LayoutElement::SetDirty() {
  if (auto* rt = gameObject().rectTransform(); rt && gameObject().activeInHierarchy())
    CanvasUpdateRegistry::MarkLayoutForRebuild(*rt);
}

// --- LayoutGroup ---

RectTransform& LayoutGroup::rectTransform() const {
  return *gameObject().rectTransform();
}

// Rebuilds the list of children that take part in layout: active rect transforms that are not
// ignored. Derived groups call this before they measure, and the vertical steps reuse the list
// without gathering it again.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (Transform* t : transform().children()) {
    if (!t->IsRectTransform() || !t->gameObject().activeInHierarchy()) continue;
    auto& rt = static_cast<RectTransform&>(*t);
    if (Ignored(rt)) continue;
    rectChildren_.push_back(&rt);
  }
}

// Tells whether children were added, removed, reordered or switched on or off since the last call,
// and stores the new state, so a change is reported once. The signature holds two entries per
// child, the pointer and then the pointer again if active or null if not: active A and inactive B
// give A, A, B, null.
bool LayoutGroup::ChildrenChanged() {
  // Compared in place and rewritten into the same storage: this runs every frame for every group.
  const auto& children = transform().children();
  bool same = signature_.size() == children.size() * 2;
  for (std::size_t i = 0; same && i < children.size(); ++i) {
    const Transform* t = children[i];
    same = signature_[2 * i] == t && signature_[2 * i + 1] == (t->gameObject().activeSelf() ? t : nullptr);
  }
  if (same) return false;
  signature_.clear();
  for (Transform* t : children) {
    signature_.push_back(t);
    signature_.push_back(t->gameObject().activeSelf() ? t : nullptr);
  }
  return true;
}

void LayoutGroup::SetDirty() {
  if (gameObject().activeInHierarchy()) CanvasUpdateRegistry::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() {
  // Registration comes on top of SetDirty, which marks the layout just this once.
  detail::RegisterLayoutGroup(*this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  SetDirty();
}

// Reads the alignment value as a cell of a 3 by 3 grid counted row by row, giving 0, 0.5 or 1 from
// the left or from the top. Value 5 is column 2, row 1: 1 horizontally and 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Distance from the left or top edge to the content, with the leftover space shared out by the
// alignment. For a width of 200, paddings of 10 and 10 and content of 100, centring gives 10 +
// (200 - 120) * 0.5 = 50. If the content is too large the leftover is negative, and centred
// content sticks out on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = rectTransform().rect().size()[axis];
  return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

// Sizes and places a child at `pos`, measured from the parent's left or top edge. Anchoring to the
// top-left corner makes the size delta equal the size and the anchored position an offset from
// that corner.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale) {
  if (child.anchorMin() != Vector2(0, 1)) child.SetAnchorMin({0, 1});
  if (child.anchorMax() != Vector2(0, 1)) child.SetAnchorMax({0, 1});
  Vector2 sd = child.sizeDelta();
  sd[axis] = size;
  if (sd != child.sizeDelta()) child.SetSizeDelta(sd);
  Vector2 ap = child.anchoredPosition();
  // Converts the edge position to the pivot position. Vertical positions are negated because `pos`
  // grows downwards while y grows upwards: pos 20, size 100, pivot 0.5 and scale 1 give x = 70 or
  // y = -70.
  ap[axis] = axis == 0 ? pos + size * child.pivot().x * scale : -pos - size * (1 - child.pivot().y) * scale;
  child.SetAnchoredPosition(ap);
}

// Same placement as SetChildAlongAxis, but the child keeps its own size, which is needed here only
// to find the pivot.
void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scale) {
  if (child.anchorMin() != Vector2(0, 1)) child.SetAnchorMin({0, 1});
  if (child.anchorMax() != Vector2(0, 1)) child.SetAnchorMax({0, 1});
  const float size = child.sizeDelta()[axis];
  Vector2 ap = child.anchoredPosition();
  ap[axis] = axis == 0 ? pos + size * child.pivot().x * scale : -pos - size * (1 - child.pivot().y) * scale;
  child.SetAnchoredPosition(ap);
}

// --- Horizontal / vertical ---

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool control,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  if (!control) {
    // A child whose size is not controlled counts with its current size as both min and preferred,
    // so it is neither shrunk nor stretched.
    min = preferred = child.sizeDelta()[axis];
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Applies to uncontrolled children too: their cell then grows, and they are aligned inside it.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True on the axis across the stacking direction, that is the width of a vertical group and the
  // height of a horizontal one. There the largest child sets the total; along the stack the
  // children add up.
  const bool alongOther = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    float min, pref, flex;
    GetChildSizes(*child, axis, control, expand, min, pref, flex);
    if (useScale) {
      const float s = child->localScale()[axis];
      min *= s, pref *= s, flex *= s;
    }
    if (alongOther) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(pref + combinedPadding, totalPreferred);
      totalFlexible = std::max(flex, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += pref + spacing;
      totalFlexible += flex;
    }
  }
  if (!alongOther && !children.empty()) {
    // The loop adds a spacing after each child, and the last one has no neighbour. Two children of
    // 50 with spacing 10 and padding 20 give 20 + 60 + 60 - 10 = 130.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform().rect().size()[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOther = isVertical ^ (axis == 1);
  // A copy, so that reversing does not disturb the stored list, which other steps read in child
  // order.
  std::vector<RectTransform*> children = rectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  if (alongOther) {
    const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      float min, pref, flex;
      GetChildSizes(*child, axis, control, expand, min, pref, flex);
      const float scale = useScale ? child->localScale()[axis] : 1;
      // Across the stack each child is fitted on its own: it fills the inner space but stops at
      // its preferred size unless it is flexible. With inner 180 and preferred 100 it gets 100, or
      // 180 with a flexible size above 0.
      const float required = std::clamp(inner, min, flex > 0 ? size : pref);
      const float start = GetStartOffset(axis, required * scale);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required, scale);
      } else {
        const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildPositionAlongAxis(*child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  float flexMultiplier = 0;
  // Space beyond the preferred total goes to flexible children in proportion to their share. If
  // none is flexible, the whole row or column is shifted by the alignment instead. Size 300,
  // preferred 200 and total flexible 2 give a multiplier of 50.
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    if (TotalFlexible(axis) == 0)
      pos = GetStartOffset(axis,
                           TotalPreferred(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
    else if (TotalFlexible(axis) > 0)
      flexMultiplier = surplus / TotalFlexible(axis);
  }
  float minMaxLerp = 0;
  // Below the preferred total all children shrink by the same fraction of their own range: min
  // 100, preferred 200 and size 150 give 0.5, halfway for each child. Equal totals are left out
  // because the division would be by zero.
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
  for (RectTransform* child : children) {
    float min, pref, flex;
    GetChildSizes(*child, axis, control, expand, min, pref, flex);
    const float scale = useScale ? child->localScale()[axis] : 1;
    float childSize = min + (pref - min) * minMaxLerp;
    childSize += flex * flexMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize, scale);
    } else {
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildPositionAlongAxis(*child, axis, pos + offsetInCell, scale);
    }
    // Advances by the cell, not by the child's own size, which may differ when it is not
    // controlled. The scale is applied as in CalcAlongAxis, so the cells add up to the totals
    // measured there.
    pos += childSize * scale + spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

// --- Grid ---

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up so that a partly filled column counts. The 0.001 keeps a quotient just above a
    // whole number from adding one: 7 children in 3 rows need 3 columns, 6 need 2.
    minColumns = preferredColumns =
        static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
  } else {
    minColumns = 1;
    // Aims at a roughly square grid: 10 children prefer 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  // Each column is counted with a spacing and the surplus one is taken off: 3 columns of 100 with
  // spacing 10 and padding 20 give 340. The −1 leaves the flexible size to other elements.
  SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                        padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1,
                        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren().size());
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCount;
  } else {
    // Uses the width already applied in the horizontal pass. Adding one spacing makes up for the
    // last cell having none after it: (340 - 20 + 10) / 110 = 3 columns. The 0.001 keeps an exact
    // fit from being rounded down.
    const float width = rectTransform().rect().width;
    const int cellCountX =
        std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                (cellSize.x + spacing.x))));
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
  }
  const float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes only; positions follow in the vertical pass, when the width is final.
    for (RectTransform* child : children) {
      if (child->anchorMin() != Vector2(0, 1)) child->SetAnchorMin({0, 1});
      if (child->anchorMax() != Vector2(0, 1)) child->SetAnchorMax({0, 1});
      if (child->sizeDelta() != cellSize) child->SetSizeDelta(cellSize);
    }
    return;
  }
  const Vector2 size = rectTransform().rect().size();
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = constraintCount;
    if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = constraintCount;
    if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
  } else {
    // A cell step of zero or less has no meaningful count and must not be divided by, so the axis
    // counts as unlimited. The clamps below bring the number down to what the children need.
    cellCountX =
        cellSize.x + spacing.x <= 0
            ? INT_MAX
            : std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                      (cellSize.x + spacing.x))));
    cellCountY =
        cellSize.y + spacing.y <= 0
            ? INT_MAX
            : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                      (cellSize.y + spacing.y))));
  }
  // Splits the corner value into two flags, 1 for right and 1 for bottom, so value 3 fills from
  // the bottom right.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  // perMain is how many cells are filled before the next line starts. actualX and actualY are the
  // cells really occupied, so that alignment works on the visible block: if 5 columns fit but
  // there are 3 children, actualX is 3.
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cellCountX;
    actualX = std::clamp(cellCountX, 1, std::max(1, n));
    actualY =
        std::clamp(cellCountY, 1, std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(perMain)))));
  } else {
    perMain = cellCountY;
    actualY = std::clamp(cellCountY, 1, std::max(1, n));
    actualX =
        std::clamp(cellCountX, 1, std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(perMain)))));
  }
  const Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                         actualY * cellSize.y + (actualY - 1) * spacing.y);
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis == Axis::Horizontal) {
      // With 3 cells per line, child 7 lands in column 1 of row 2, both counted from 0.
      x = i % perMain;
      y = i / perMain;
    } else {
      x = i / perMain;
      y = i % perMain;
    }
    // Mirrors within the occupied cells, not within all that would fit: with 4 columns, column 0
    // becomes 3.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

// --- ContentSizeFitter ---

void ContentSizeFitter::OnEnable() {
  if (auto* rt = gameObject().rectTransform()) CanvasUpdateRegistry::MarkLayoutForRebuild(*rt);
}

// Sets this object's own rect to the min or preferred size its layout elements report, so those
// must have been measured for this axis first. Control runs self controllers before the others,
// and a group on the same object then places its children in the fitted rect.
void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rt = *gameObject().rectTransform();
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                              : LayoutUtility::GetPreferredSize(rt, axis);
  // Compares with a small tolerance so that rounding noise does not cause another resize.
  if (std::abs(rt.rect().size()[axis] - size) > 1e-5f)
    rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                 size);
}

}  // namespace engine::ui
