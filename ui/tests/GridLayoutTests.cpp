/*
 * Checks MGridLayout's cell sizes, positions and content size against arithmetic written out in
 * the tests, and ChildOffset's shifting of a list of rectangles. Make leaves the grid's settings
 * at their defaults, so the expected numbers rest on six cells a line with margins and spacings of
 * 5. Adding or removing an item lays the grid out at once, while a changed field or a disabled
 * element takes effect at the next Recalculate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "tests/support/Harness.h"
#include "ui/UINodes.h"
#include "ui/components/ChildOffset.h"
#include "ui/components/MGridLayout.h"

namespace grid_layout_tests {

using engine::GameObject;

// A container 650 wide and 400 high with a content inside and `count` elements made under a holder.
class GridLayoutTest : public ::testing::Test {
 protected:
  // The elements start under a separate holder, so it is AddItem that brings them into the grid.
  void Make(int count) {
    GameObject& canvas = GameObject::CreateUI("Canvas");
    auto& container = ui_nodes::Node("Container", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {650, 400});
    auto& content = ui_nodes::Stretch("Content", container);
    auto& holder = GameObject::CreateUI("Holder");
    grid = &container.gameObject().AddComponent<MGridLayout>();
    grid->containerRectT = &container;
    grid->contentRectT = &content;
    for (int i = 0; i < count; ++i) {
      auto& element = GameObject::CreateUI("E" + std::to_string(i), &holder.transform()).AddComponent<MGridElement>();
      elements.push_back(&element);
      grid->AddItem(element);
    }
  }

  // Measured from the element's anchor, which in a horizontal grid is the content's top left
  // corner, so y goes negative down the lines.
  engine::Vector2 At(int i) const { return elements[static_cast<std::size_t>(i)]->rectTRef()->anchoredPosition(); }

  testing_support::Harness h;
  MGridLayout* grid = nullptr;
  std::vector<MGridElement*> elements;
};

TEST_F(GridLayoutTest, LinesOfFitCountCellsFillTheContainerAndTheContentFitsTheLines) {
  Make(14);
  // Six cells share what two margins of 5 and five spacings of 5 leave of the width: 615 / 6 =
  // 102.5.
  const float cell = (650 - 10 - 25) / 6.0f;
  EXPECT_FLOAT_EQ(elements[0]->rectTRef()->sizeDelta().x, 102.5f);
  EXPECT_FLOAT_EQ(elements[0]->rectTRef()->sizeDelta().y, 102.5f);
  // Three lines: two margins, three cells and two spacings across.
  EXPECT_FLOAT_EQ(grid->contentRectT->sizeDelta().y, 10 + 3 * cell + 2 * 5);
  // With anchors from 0 to 1 across, a size delta of 0 means exactly the parent's width; only the
  // height follows the lines.
  EXPECT_FLOAT_EQ(grid->contentRectT->sizeDelta().x, 0);
  EXPECT_EQ(grid->contentRectT->anchorMin(), (engine::Vector2{0, 1}));
  EXPECT_EQ(grid->contentRectT->anchorMax(), (engine::Vector2{1, 1}));
  const struct {
    int index;
    float x, y;  // pivot (0.5, 0.5): half a cell in from the corner, down the y axis
  } cases[] = {{0, 5 + 0.5f * cell, -(5 + 0.5f * cell)},
               {5, 5 + 5.5f * cell + 25, -(5 + 0.5f * cell)},
               {6, 5 + 0.5f * cell, -(5 + 1.5f * cell + 5)},
               {13, 5 + 1.5f * cell + 5, -(5 + 2.5f * cell + 10)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_FLOAT_EQ(At(c.index).x, c.x);
    EXPECT_FLOAT_EQ(At(c.index).y, c.y);
    EXPECT_EQ(elements[static_cast<std::size_t>(c.index)]->rectTRef()->anchorMin(), (engine::Vector2{0, 1}));
  }
}

TEST_F(GridLayoutTest, ADisabledElementTakesNoCellAndKeepsItsPlace) {
  Make(7);
  const engine::Vector2 kept = At(1);
  const engine::Vector2 second = At(2);
  elements[1]->EnableGrid(false);
  // A position no cell could give, so any move by the layout would show.
  elements[1]->rectTRef()->SetAnchoredPosition({-999, 999});
  grid->Recalculate();
  EXPECT_EQ(At(1), (engine::Vector2{-999, 999}));
  // The later elements close up: element 2 takes the cell element 1 had.
  EXPECT_EQ(At(2), kept);
  EXPECT_NE(At(2), second);
  // Six enabled elements fill one line.
  EXPECT_FLOAT_EQ(grid->contentRectT->sizeDelta().y, 10 + 102.5f);

  // Fixes the cell's size across the lines, here its height, at 40; the width is still worked out
  // from the container.
  grid->setAxisBSize = true;
  grid->axisBSize = 40;
  grid->RemoveItem(*elements[0], false);
  // The disabled element still counts as an item, so seven less one leaves six.
  EXPECT_EQ(grid->items.size(), 6u);
  EXPECT_EQ(elements[0]->rectTRef()->parent(), nullptr);
  EXPECT_FLOAT_EQ(elements[2]->rectTRef()->sizeDelta().y, 40);
  // With element 0 removed and element 1 disabled, element 2 is the first to take a cell.
  EXPECT_FLOAT_EQ(At(2).x, 5 + 0.5f * 102.5f);
}

TEST_F(GridLayoutTest, AVerticalGridRunsItsLinesDownAndAZeroDirectionIsLoggedButLaidOut) {
  Make(3);
  grid->axis = Axis2D::Vertical;
  grid->fitCount = 2;
  grid->axisDir = {1, 0};
  engine::LogCapture log;
  grid->Recalculate();
  EXPECT_TRUE(log.Contains("axisDir.xy can't be equal zero!")) << log.Dump();
  // The lines now run down the height of 400: two margins and one spacing leave 385 for two cells,
  // 192.5 each.
  const float cell = (400 - 10 - 5) / 2.0f;
  EXPECT_FLOAT_EQ(grid->contentRectT->sizeDelta().x, 10 + 2 * cell + 5);
  EXPECT_EQ(grid->contentRectT->anchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(grid->contentRectT->anchorMax(), (engine::Vector2{0, 1}));
  // The third element starts the second line, one cell and a spacing along x.
  EXPECT_FLOAT_EQ(At(2).x, 5 + 1.5f * cell + 5);
  // The zero y direction leaves no offset along y, while the x positions come out as usual.
  EXPECT_FLOAT_EQ(At(2).y, 0);
}

TEST(ChildOffsetTest, ShiftsEachListedElementByItsIndexFromWhereItWasListedAndPutsThemBack) {
  testing_support::Harness h;
  GameObject& canvas = GameObject::CreateUI("Canvas");
  auto& offset = canvas.AddComponent<ChildOffset>();
  std::vector<engine::RectTransform*> rows;
  for (int i = 0; i < 3; ++i) {
    rows.push_back(&ui_nodes::Node("Row" + std::to_string(i), canvas.transform(), {0.5f, 1}, {10, -100.0f * i}, {50, 50}));
    offset.RectTransforms.Add(rows.back());
  }
  offset.PositionOffset.SetValue({0, -20});
  // Each row moves by its index times the offset: row 0 stays put and row 2 goes from -200 to -200
  // + 2 * -20 = -240.
  EXPECT_EQ(rows[0]->anchoredPosition(), (engine::Vector2{10, 0}));
  EXPECT_EQ(rows[2]->anchoredPosition(), (engine::Vector2{10, -240}));

  // A new list puts the old elements back first; Clear puts the rest back.
  offset.RectTransforms.Remove(0);
  // Row 2 now has index 1, yet it stands at its base and not at -220: the offset is not applied to
  // the changed list until the next SetValue.
  EXPECT_EQ(rows[2]->anchoredPosition(), (engine::Vector2{10, -200}));
  offset.PositionOffset.SetValue({5, 0});
  // Index 1 times 5 gives x = 10 + 5.
  EXPECT_EQ(rows[2]->anchoredPosition(), (engine::Vector2{15, -200}));
  offset.Clear();
  EXPECT_EQ(rows[2]->anchoredPosition(), (engine::Vector2{10, -200}));
  EXPECT_EQ(offset.RectTransforms.Count(), 0);
}

}  // namespace grid_layout_tests
