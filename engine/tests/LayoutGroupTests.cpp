/*
 * Checks where layout groups put their children and how large fitted containers become, using
 * numbers that can be worked out by hand. Tests build a small tree of UI nodes, set the group's
 * fields, force a rebuild and read back anchored positions and sizes; the last test instead runs
 * frames to pin when the automatic rebuild takes place. Expected positions are those of child
 * centres measured from the container's top left corner, so y is negative going down. Text
 * measures 10 px a glyph and 20 px a line at the font size used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace layout_group_tests {

using engine::RectTransform;
using engine::Vector2;
using namespace engine::ui;

class LayoutTest : public UiFixture {
 protected:
  // A top-left anchored container so children lie at known spots.
  RectTransform& Container(Vector2 size) { return Node("Group", {0, 0}, size); }

  // The child starts at 10 by 10 and asks for its preferred size through a LayoutElement, so a
  // size other than 10 shows that a layout has run.
  RectTransform& Child(RectTransform& parent, float prefW, float prefH) {
    auto& rt = Node("Child", {0, 0}, {10, 10}, &parent);
    auto& e = rt.gameObject().AddComponent<LayoutElement>();
    e.preferredWidthValue = prefW;
    e.preferredHeightValue = prefH;
    return rt;
  }
};

struct HorizontalCase {
  const char* name;
  TextAnchor alignment;
  bool expandWidth;
  std::vector<float> x;  // anchored x of each child (pivot 0.5)
  std::vector<float> w;
  std::vector<float> y;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
  // In the first row the left padding of 10 plus half of 50 puts the first centre at 35. The
  // second child starts at 10 + 50 + 8 = 68 and is centred at 103, the third starts at 146 and is
  // centred at 161. Going down, the top padding of 5 plus half of each height gives 25, 35 and 15.
  const HorizontalCase cases[] = {
      {"upper left", TextAnchor::UpperLeft, false, {35, 103, 161}, {50, 70, 30}, {-25, -35, -15}},
      // Run starts at 10 + (400 − 196) / 2; each child centred in the 80-high inner box.
      {"middle center", TextAnchor::MiddleCenter, false, {137, 205, 263}, {50, 70, 30}, {-45, -45, -45}},
      // Surplus 204 shared equally by the three expanded children.
      {"force expand", TextAnchor::UpperLeft, true, {69, 205, 331}, {118, 138, 98}, {-25, -35, -15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& group = Container({400, 100});
    auto& layout = group.gameObject().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom.
    layout.padding = {10, 20, 5, 15};
    layout.spacing = 8;
    layout.childAlignment = c.alignment;
    layout.childForceExpandWidth = c.expandWidth;
    layout.childForceExpandHeight = false;
    std::vector<RectTransform*> kids{&Child(group, 50, 40), &Child(group, 70, 60), &Child(group, 30, 20)};
    // The rebuild happens inside this call, so no frame has to run before the results are read.
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group);
    for (std::size_t i = 0; i < kids.size(); ++i) {
      // The group moves its children's anchors to the top left corner, which the expected
      // positions take for granted.
      EXPECT_EQ(kids[i]->anchorMin(), Vector2(0, 1));
      EXPECT_FLOAT_EQ(kids[i]->anchoredPosition().x, c.x[i]) << i;
      EXPECT_FLOAT_EQ(kids[i]->sizeDelta().x, c.w[i]) << i;
      EXPECT_FLOAT_EQ(kids[i]->anchoredPosition().y, c.y[i]) << i;
    }
    // 10 + 20 of padding, 150 of children and two gaps of 8 make 196. The height is the tallest
    // child, 60, plus 5 + 15. Neither depends on alignment or expansion, so they hold for all the
    // rows.
    EXPECT_FLOAT_EQ(layout.preferredWidth(), 196);
    EXPECT_FLOAT_EQ(layout.preferredHeight(), 80);
    // Removes this row's group at once, so the next row starts without it.
    engine::Object::DestroyImmediate(&group.gameObject());
  }
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesItselfToItsChildren) {
  auto& group = Container({300, 500});
  auto& layout = group.gameObject().AddComponent<VerticalLayoutGroup>();
  layout.padding = {10, 10, 20, 0};
  layout.spacing = 5;
  layout.childForceExpandHeight = false;
  auto& fitter = group.gameObject().AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto& a = Child(group, 80, 100);
  auto& b = Child(group, 80, 50);
  // An inactive child must take neither height nor spacing; if it counted, the group would grow by
  // 1005.
  auto& hidden = Child(group, 80, 1000);
  hidden.gameObject().SetActive(false);
  CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group);

  EXPECT_FLOAT_EQ(group.rect().height, 175);  // 20 + 100 + 5 + 50
  // Width expands to the inner 280; rows from the top padding down.
  EXPECT_FLOAT_EQ(a.sizeDelta().x, 280);
  // The left padding of 10 plus half of 280.
  EXPECT_FLOAT_EQ(a.anchoredPosition().x, 150);
  // The top padding of 20 plus half of 100; the next row starts at 125 and is centred 25 further
  // down.
  EXPECT_FLOAT_EQ(a.anchoredPosition().y, -70);
  EXPECT_FLOAT_EQ(b.anchoredPosition().y, -150);
  EXPECT_FLOAT_EQ(b.sizeDelta().y, 50);
}

// Children 3 and 4 are the telling ones: they fall on either side of a row or column break,
// depending on the constraint and axis.
struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  // Anchored position of children 0, 3 and 4.
  Vector2 first, fourth, fifth;
};

TEST_F(LayoutTest, GridPlacesCellsByConstraintCornerAndAxis) {
  using C = GridLayoutGroup::Constraint;
  using K = GridLayoutGroup::Corner;
  using A = GridLayoutGroup::Axis;
  // A cell and its gap take 105 by 55, and the first centre is at 10 + 50 across and 10 + 25 down.
  // With three columns child 3 opens the second row at (60, -90). From the upper right, child 0
  // takes the third column instead, at 60 + 2 * 105 = 270. With two columns child 4 opens the
  // third row, at 35 + 2 * 55 = 145 down.
  const GridCase cases[] = {
      // 3 columns fit in 350 − 20 padding with 5 spacing.
      {"flexible", C::Flexible, K::UpperLeft, A::Horizontal, {60, -35}, {60, -90}, {165, -90}},
      {"upper right", C::Flexible, K::UpperRight, A::Horizontal, {270, -35}, {270, -90}, {165, -90}},
      {"two columns", C::FixedColumnCount, K::UpperLeft, A::Horizontal, {60, -35}, {165, -90}, {60, -145}},
      // Columns first: 2 rows of a fixed row count.
      {"vertical axis", C::FixedRowCount, K::UpperLeft, A::Vertical, {60, -35}, {165, -90}, {270, -35}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& group = Container({350, 400});
    auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
    grid.padding = {10, 10, 10, 0};
    grid.cellSize = {100, 50};
    grid.spacing = {5, 5};
    grid.constraint = c.constraint;
    // Applies to the fixed rows or columns; the flexible cases still get three columns from the
    // width.
    grid.constraintCount = 2;
    grid.startCorner = c.corner;
    grid.startAxis = c.axis;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(&Child(group, 1, 1));
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group);
    // The grid imposes its cell size, whatever the 1 by 1 preference of the children.
    EXPECT_EQ(kids[0]->sizeDelta(), Vector2(100, 50));
    EXPECT_EQ(kids[0]->anchoredPosition(), c.first);
    EXPECT_EQ(kids[3]->anchoredPosition(), c.fourth);
    EXPECT_EQ(kids[4]->anchoredPosition(), c.fifth);
    engine::Object::DestroyImmediate(&group.gameObject());
  }
}

TEST_F(LayoutTest, GridPreferredSizeFollowsColumnConstraint) {
  auto& group = Container({350, 400});
  auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
  grid.padding = {10, 10, 10, 10};
  grid.cellSize = {100, 50};
  grid.spacing = {5, 5};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  for (int i = 0; i < 7; ++i) Child(group, 1, 1);
  auto& fitter = group.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group);
  // Seven children in three columns need three rows, the last with a single cell. Every cell
  // brings a gap, and the final gap is taken off again: 330 by 180.
  EXPECT_EQ(group.rect().size(), Vector2(20 + 3 * 105 - 5, 20 + 3 * 55 - 5));
}

TEST_F(LayoutTest, TextIsALayoutElementWrappedAtTheGroupWidth) {
  auto& group = Container({150, 500});
  auto& layout = group.gameObject().AddComponent<VerticalLayoutGroup>();
  layout.childForceExpandHeight = false;
  auto& label = Node("Label", {0, 0}, {10, 10}, &group).gameObject().AddComponent<Text>();
  label.SetFontSize(20);
  // 10 px a glyph: "aaaa bbbb cccc" fills 140 of 150, so "dddd" goes to a second line.
  label.SetText("aaaa bbbb cccc dddd");
  CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group);
  // The preferred width is that of the unwrapped text, 19 glyphs of 10 px. The group then gives
  // the label its own 150, and the height follows from wrapping at that width: two lines of 20.
  EXPECT_FLOAT_EQ(label.preferredWidth(), 190);
  EXPECT_FLOAT_EQ(label.rectTransform().rect().width, 150);
  EXPECT_FLOAT_EQ(label.rectTransform().rect().height, 40);
  // A width of 0 means no wrapping. At 50 the text breaks after the first word, and the result is
  // 40 wide, so the space at the break is not counted.
  EXPECT_EQ(label.GetPreferredValues("aaaa bbbb", 0, 0), Vector2(90, 20));
  EXPECT_EQ(label.GetPreferredValues("aaaa bbbb", 50, 0), Vector2(40, 40));
}

// A bubble of fixed width on a background picture, its height fitted to its wrapped text: the group's
// content height counts beside the picture's own (the larger wins), so every line fits inside; a
// LayoutElement on the bubble still overrides both.
TEST_F(LayoutTest, AFittedGroupOnAPictureIsAsTallAsItsWrappedText) {
  struct Case {
    const char* name;
    const char* text;
    float pictureHeight;
    float elementHeight;  // a LayoutElement's preferred height, or none when negative
    float lines;
    float bubbleHeight;
  } const cases[] = {
      // 10 px a glyph, 160 px inside: "aaaa bbbb cccc" takes 140, "dddd eeee" a second line.
      {"two lines on a short picture", "aaaa bbbb cccc dddd eeee", 40, -1, 2, 60},
      {"one line on a tall picture", "aaaa", 100, -1, 1, 100},
      {"a layout element's height", "aaaa bbbb cccc dddd eeee", 40, 30, 1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& bubble = Node("Bubble", {0, 0}, {200, 160});
    auto& picture = bubble.gameObject().AddComponent<Image>();
    picture.SetSprite(engine::Sprite::Create(engine::Texture2D::Create(200, static_cast<int>(c.pictureHeight)),
                                             engine::Rect(0, 0, 200, c.pictureHeight)));
    // Makes sure that the picture brings a height of its own; without it the comparison with the
    // text's height would prove nothing.
    ASSERT_FLOAT_EQ(picture.preferredHeight(), c.pictureHeight);
    auto& layout = bubble.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.padding = {20, 20, 10, 10};
    layout.childForceExpandHeight = false;
    bubble.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The element is added just for the row that has a height. Its 30 wins although the text asks
    // for 2 * 20 + 20 = 60 and the picture for 40.
    if (c.elementHeight >= 0) bubble.gameObject().AddComponent<LayoutElement>().preferredHeightValue = c.elementHeight;
    auto& labelRt = *engine::GameObject::CreateUI("Label", &bubble).rectTransform();
    auto& label = labelRt.gameObject().AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText(c.text);
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(bubble);
    EXPECT_FLOAT_EQ(bubble.rect().height, c.bubbleHeight);
    // The bubble's 200 less 20 of padding on either side.
    EXPECT_FLOAT_EQ(labelRt.rect().width, 160);
    // An overriding element can leave the bubble shorter than its text needs, so the label's
    // height is checked for the other rows only.
    if (c.elementHeight < 0) {
      EXPECT_FLOAT_EQ(labelRt.rect().height, 20 * c.lines);
    }
    engine::Object::Destroy(&bubble.gameObject());
  }
}

TEST_F(LayoutTest, ChangesAreLaidOutBeforeEndOfFrameContinuations) {
  auto& group = Container({400, 100});
  auto& layout = group.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.childForceExpandWidth = false;
  // Settles the group first, so the next frame has just the added child to lay out.
  h.RunFrames(1);
  RectTransform* added = nullptr;
  // A value still at -1 afterwards would mean that the callback did not run.
  float atPostLate = -1, atEndOfFrame = -1;
  // The three callbacks run in one frame and hold references to these locals, which RunFrames
  // below uses before they go out of scope. The child is added in Update, still has its initial
  // width of 10 at PostLateUpdate, and has its preferred 120 at EndOfFrame, so the layout pass
  // falls between the last two.
  h.player().Post(engine::PlayerLoopTiming::Update, [&] { added = &Child(group, 120, 30); });
  h.player().Post(engine::PlayerLoopTiming::PostLateUpdate, [&] { atPostLate = added->sizeDelta().x; });
  h.player().Post(engine::PlayerLoopTiming::EndOfFrame, [&] { atEndOfFrame = added->sizeDelta().x; });
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(atPostLate, 10);
  EXPECT_FLOAT_EQ(atEndOfFrame, 120);

  // Deactivating a child re-lays the others out at the next canvas update.
  auto& second = Child(group, 50, 30);
  h.RunFrames(1);
  // The first child's 120 plus half of 50. Once that child is inactive the second one moves to the
  // left edge, with its centre at 25.
  EXPECT_FLOAT_EQ(second.anchoredPosition().x, 145);
  added->gameObject().SetActive(false);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(second.anchoredPosition().x, 25);
}

}  // namespace layout_group_tests
