/*
 * Checks four layout components by building small UI trees in code, letting them lay out, and
 * comparing the resulting rectangles with numbers worked out by hand. The grid is laid out by an
 * explicit rebuild and the mirror by a direct call, while the scroll rect and the text box get one
 * frame to react. The table-driven tests build fresh nodes under a new canvas for each case, so no
 * case starts from geometry that an earlier one has moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/UINodes.h"
#include "ui/components/AdaptiveTextBox.h"
#include "ui/components/CenteredGridLayout.h"
#include "ui/components/LayoutGeometryMirror.h"
#include "ui/components/RangeElasticScrollRect.h"

namespace layout_utility_tests {

using engine::GameObject;
using engine::ui::GridLayoutGroup;
using engine::ui::TextAnchor;

// Each call adds another canvas, so a test that wants two nodes under the same one must keep the
// returned transform and pass it to both.
engine::Transform& LayoutUtilityCanvas() {
  auto& canvas = GameObject::CreateUI("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  return canvas.transform();
}

// Two columns of 100 leave 100 of the 300 width free, so full rows start at 50. The fifth cell is
// alone in its row and is centred by its own width: (300 - 100) / 2 = 100. Another start corner
// reverses the order of filling but leaves that 100 as it is.
TEST(CenteredGridLayoutTest, TheLastIncompleteLineIsAlignedByItselfAndMirroredCornersKeepIt) {
  testing_support::Harness h;
  const struct {
    const char* name;
    int cells;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    // Expected distances of the cells' left and top edges from the grid's top left corner, indexed
    // by cell, so both lists need at least `cells` entries.
    std::vector<float> lefts;
    std::vector<float> tops;
  } cases[] = {
      {"rows of 2, 2, 1",
       5,
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Horizontal,
       {50, 150, 50, 150, 100},
       {0, 0, 50, 50, 100}},
      {"from the right",
       5,
       GridLayoutGroup::Corner::UpperRight,
       GridLayoutGroup::Axis::Horizontal,
       {150, 50, 150, 50, 100},
       {0, 0, 50, 50, 100}},
      {"from the bottom",
       5,
       GridLayoutGroup::Corner::LowerLeft,
       GridLayoutGroup::Axis::Horizontal,
       {50, 150, 50, 150, 100},
       {100, 100, 50, 50, 0}},
      {"columns of 3",
       6,
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Vertical,
       {50, 50, 50, 150, 150, 150},
       {0, 50, 100, 0, 50, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& grid = ui_nodes::Node("Grid", LayoutUtilityCanvas(), {0.5f, 0.5f}, {0, 0}, {300, 400});
    auto& layout = grid.gameObject().AddComponent<CenteredGridLayout>();
    layout.cellSize = {100, 50};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Along the vertical axis the two columns are filled one after the other: six cells give three
    // per column, so cell 3 opens the second column at left 150, top 0.
    layout.constraintCount = 2;
    layout.childAlignment = TextAnchor::UpperCenter;
    layout.startCorner = c.corner;
    layout.startAxis = c.axis;
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < c.cells; ++i)
      cells.push_back(&ui_nodes::Node("Cell" + std::to_string(i), grid, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    engine::ui::LayoutRebuilder::Rebuild(grid);
    for (int i = 0; i < c.cells; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(cells[i]->anchorMin(), engine::Vector2(0, 1));
      EXPECT_EQ(cells[i]->sizeDelta(), engine::Vector2(100, 50));
      // The anchored position is that of the cell's centre, so half the width of 100 comes off to
      // get the left edge. Y grows upwards from the top anchor: a centre at -75 gives 75 - 25 =
      // 50, the top of the second row.
      EXPECT_FLOAT_EQ(cells[i]->anchoredPosition().x - 50, c.lefts[i]);
      EXPECT_FLOAT_EQ(-cells[i]->anchoredPosition().y - 25, c.tops[i]);
    }
    engine::Object::DestroyImmediate(&grid.gameObject());
  }
}

// A view of 400 over content of 1000 scrolls normally through 600. Vertical positions are held
// between -200 and 1200, and horizontal ones between 200 and -1200, since content moves left as it
// scrolls. The case at 600 lies inside the limits and must not be touched.
TEST(RangeElasticScrollRectTest, ContentIsHeldWithinTheOverscrollPastEitherEnd) {
  testing_support::Harness h;
  const struct {
    bool vertical;
    engine::Vector2 pulled;
    engine::Vector2 held;
  } cases[] = {{true, {0, -350}, {0, -200}},
               {true, {0, 1300}, {0, 1200}},
               {true, {0, 600}, {0, 600}},
               {false, {250, 0}, {200, 0}},
               {false, {-1500, 0}, {-1200, 0}}};
  for (const auto& c : cases) {
    // One component of the pull is zero in each case, so the sum is enough to name the case in a
    // failure.
    SCOPED_TRACE(c.pulled.x + c.pulled.y);
    auto& view = ui_nodes::Node("View", LayoutUtilityCanvas(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& content = ui_nodes::Node("Content", view, {0, 1}, {0, 1}, {0, 0}, {1000, 1000});
    // With pivot and anchors at the top left, position zero puts the content's corner on the
    // view's, so the pulled values read directly as scroll distances.
    content.SetPivot({0, 1});
    auto& scroll = view.gameObject().AddComponent<RangeElasticScrollRect>();
    scroll.content = &content;
    scroll.viewport = &view;
    scroll.vertical = c.vertical;
    scroll.horizontal = !c.vertical;
    content.SetAnchoredPosition(c.pulled);
    h.RunFrames(1);
    if (c.vertical) {
      EXPECT_FLOAT_EQ(content.anchoredPosition().y, c.held.y);
    } else {
      EXPECT_FLOAT_EQ(content.anchoredPosition().x, c.held.x);
    }
  }
}

// The copy is 100 wider and 40 higher than the source, and the alignment decides how much of that
// space goes before the children: none for the upper left, half for the centre (50, -20), all of
// it for the lower right. The vertical part is negative because down is negative.
TEST(LayoutGeometryMirrorTest, CopiesEachChildShiftedByTheAlignmentOfTheTwoRectangles) {
  testing_support::Harness h;
  const struct {
    TextAnchor alignment;
    engine::Vector2 offset;
  } cases[] = {{TextAnchor::UpperLeft, {0, 0}},
               {TextAnchor::MiddleCenter, {50, -20}},
               {TextAnchor::LowerRight, {100, -40}},
               {TextAnchor::UpperCenter, {50, 0}}};
  for (const auto& c : cases) {
    auto& canvas = LayoutUtilityCanvas();
    auto& source = ui_nodes::Node("Source", canvas, {0.5f, 0.5f}, {0, 0}, {300, 200});
    auto& copy = ui_nodes::Node("Copy", canvas, {0.5f, 0.5f}, {0, 0}, {400, 240});
    auto& a = ui_nodes::Node("A", source, {0, 1}, {10, -20}, {60, 30});
    a.SetPivot({0, 1});
    a.SetLocalScale({2, 2, 1});
    ui_nodes::Node("B", source, {0, 1}, {80, -20}, {70, 35});
    auto& ta = ui_nodes::Node("TA", copy, {0.5f, 0.5f}, {0, 0}, {5, 5});
    auto& tb = ui_nodes::Node("TB", copy, {0.5f, 0.5f}, {0, 0}, {5, 5});
    // Children are paired by order and not by name, A with TA and B with TB. This third one has no
    // partner in the source and must stay at 7.
    ui_nodes::Node("Extra", copy, {0.5f, 0.5f}, {7, 7}, {5, 5});
    auto& mirror = canvas.gameObject().AddComponent<LayoutGeometryMirror>();
    mirror._sourceLayout = &source;
    mirror._self = &copy;
    mirror._childAlignment = c.alignment;
    // With height copying off, TA takes the width of 60 from A but keeps its own height of 5.
    mirror._copyHeight = false;
    mirror.ApplyGeometry();
    EXPECT_EQ(mirror.GetAlignmentOffset(), c.offset);
    EXPECT_EQ(ta.anchoredPosition(), engine::Vector2(10, -20) + c.offset);
    EXPECT_EQ(tb.anchoredPosition(), engine::Vector2(80, -20) + c.offset);
    EXPECT_EQ(ta.pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(ta.anchorMax(), engine::Vector2(0, 1));
    EXPECT_EQ(ta.sizeDelta(), engine::Vector2(60, 5));
    EXPECT_EQ(ta.localScale().x, 2);
    EXPECT_EQ(copy.GetChild(2).localPosition().x, 7);
  }
}

TEST(LayoutGeometryMirrorTest, AnAlignmentOutOfRangeIsLoggedAndShiftsNothing) {
  testing_support::Harness h;
  engine::LogCapture log;
  auto& canvas = LayoutUtilityCanvas();
  auto& mirror = canvas.gameObject().AddComponent<LayoutGeometryMirror>();
  mirror._sourceLayout = &ui_nodes::Node("Source", canvas, {0.5f, 0.5f}, {0, 0}, {300, 200});
  mirror._self = &ui_nodes::Node("Copy", canvas, {0.5f, 0.5f}, {0, 0}, {400, 240});
  // A value outside the enum is reported in the log while the call still returns a zero offset, so
  // the caller sees no exception.
  mirror._childAlignment = static_cast<TextAnchor>(9);
  EXPECT_EQ(mirror.GetAlignmentOffset(), engine::Vector2(0, 0));
  EXPECT_TRUE(log.ContainsPart("ArgumentOutOfRangeException"));
}

TEST(AdaptiveTextBoxTest, SizesTheTextWithinItsLimitsAndTheBoxAroundIt) {
  testing_support::Harness h;
  auto& canvas = LayoutUtilityCanvas();
  auto& box = ui_nodes::Node("Box", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto& text =
      ui_nodes::Label("Text", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, 20, engine::Color::white());
  auto& adaptive = box.gameObject().AddComponent<AdaptiveTextBox>();
  adaptive._background = &box;
  adaptive._text = &text;

  text.SetText("Hi");
  h.RunFrames(1);
  // The short text gets the lower limits of 100 by 40, and the box adds 20 on each axis, giving
  // 120 by 60.
  EXPECT_EQ(text.rectTransform().sizeDelta(), engine::Vector2(100, 40));
  EXPECT_EQ(box.sizeDelta(), engine::Vector2(120, 60));

  std::string longText;
  // Forty words of five characters each are too long for one line, so the height has to grow past
  // the minimum of 40.
  for (int i = 0; i < 40; ++i) longText += "word ";
  text.SetText(longText);
  h.RunFrames(1);
  // Wrapped at 500: its lines are nearly as wide.
  EXPECT_LE(text.rectTransform().sizeDelta().x, 500);
  EXPECT_GT(text.rectTransform().sizeDelta().x, 400);
  EXPECT_GT(text.rectTransform().sizeDelta().y, 40);
  EXPECT_FLOAT_EQ(box.sizeDelta().y, text.rectTransform().sizeDelta().y + 20);
}

}  // namespace layout_utility_tests
