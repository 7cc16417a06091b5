/*
 * Runs a real carousel and a real page row in a headless scene and checks where they come to rest.
 * The carousel tests share a fixture that builds the hierarchy, waits for the asynchronous setup,
 * imitates drags by moving the content, and steps frames until the page movement ends. Pages are
 * 600 units wide, so page n rests at x = -600n, which most position checks rely on. The spacing
 * test at the end is independent and builds its own objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "tests/support/Harness.h"
#include "ui/UINodes.h"
#include "ui/components/DynamicPageSpacing.h"
#include "ui/components/PagedScrollRect.h"

namespace paged_scroll_rect_tests {

using engine::Color;
using engine::GameObject;

// A carousel 600 wide over a content of `contentWidth`, anchored at its left edge, with a dot template.
class PagedScrollRectTest : public ::testing::Test {
 protected:
  // Builds a new canvas and carousel on every call and points the fixture's fields at them. The
  // caller still has to run Init, and may change settings such as `_autoScrollEnabled` before
  // that.
  void Make(float contentWidth) {
    // Frames of a quarter second are exact in binary, so the waits of 3, 1.25 and 3.25 s in the
    // tests add up without rounding.
    h.SetStep(0.25);
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& view = ui_nodes::Node("View", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {600, 300});
    auto& viewport = ui_nodes::Stretch("Viewport", view);
    // Both anchors sit at x = 0, so the size delta's x is the content's width itself, and a test
    // can change the width later through SetSizeDelta.
    content = &ui_nodes::Node("Content", viewport, {0, 0}, {0, 1}, {0, 0}, {contentWidth, 0});
    content->SetPivot({0, 0.5f});
    scroll = &view.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = &viewport;
    scroll->vertical = false;
    auto& dots = ui_nodes::Node("Dots", view, {0.5f, 0}, {0, 0}, {200, 20});
    auto& dotTemplate = ui_nodes::Node("Dot", view, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& dotImage = ui_nodes::Plate(dotTemplate, Color::white());
    // The template lies under the view, not in the dot container, so it is not among the children
    // counted there.
    dotTemplate.gameObject().SetActive(false);
    // Keeps the view inactive while the component is added and its references are filled in, so
    // that activation finds them set.
    view.gameObject().SetActive(false);
    paged = &view.gameObject().AddComponent<PagedScrollRect>();
    paged->_scrollRect = scroll;
    paged->_pageIndicatorContainer = &dots;
    paged->_pageIndicatorPrefab = &dotImage;
    view.gameObject().SetActive(true);
  }

  void Init() {
    engine::Task<> init = paged->Init();
    h.RunUntil([&init] { return init.IsCompleted(); });
  }

  // The dot of each page: 'o' active, '.' inactive.
  std::string Dots() const {
    std::string s;
    for (auto& dot : paged->_pageIndicators) s += dot->color() == paged->_activeColor ? 'o' : '.';
    return s;
  }

  // A drag that leaves the content `offset` units right of the current page's rest position.
  void DragBy(float offset) {
    // The event carries no pointer data. The offset is written straight to the content between
    // begin and end: on page 1 an offset of -49 puts it at -649.
    engine::ui::PointerEventData e;
    paged->OnBeginDrag(e);
    content->SetAnchoredPosition({-600.0f * static_cast<float>(paged->_currentPage) + offset, 0});
    paged->OnEndDrag(e);
  }

  void Settle() { h.RunUntil([this] { return !paged->_isLerping; }); }

  testing_support::Harness h;
  engine::RectTransform* content = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  PagedScrollRect* paged = nullptr;
};

// 1800 leaves 1200 beyond the first page, two widths, so 3 pages. 1500 leaves 900, and the one and
// a half widths count as two, again 3. Content no wider than the viewport still has one page.
TEST_F(PagedScrollRectTest, CountsOnePagePerViewportWidthBeyondTheFirstWithADotEach) {
  const struct {
    float content;
    int pages;
  } cases[] = {{1800, 3}, {1500, 3}, {600, 1}, {300, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    Make(c.content);
    Init();
    EXPECT_EQ(paged->PageCount(), c.pages);
    EXPECT_EQ(Dots(), "o" + std::string(static_cast<std::size_t>(c.pages - 1), '.'));
    EXPECT_FALSE(scroll->inertia);
    EXPECT_EQ(scroll->movementType, engine::ui::ScrollRect::MovementType::Elastic);
  }
}

TEST_F(PagedScrollRectTest, ADragTurnsThePageOnlyPastItsThresholdAndNeverPastTheEnds) {
  Make(1800);
  // Switched off before Init so that no timed turn mixes with the drags while the test waits for
  // them to settle.
  paged->_autoScrollEnabled = false;
  Init();
  const struct {
    float offset;  // right of the rest position: towards earlier pages
    // Every step starts from the page the previous one left. The threshold lies between 47 and 49
    // units, and a drag of 300 beyond the first or last page springs back.
    int page;
  } steps[] = {{-47, 0}, {-49, 1}, {-49, 2}, {-300, 2}, {47, 2}, {49, 1}, {49, 0}, {300, 0}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.offset);
    DragBy(s.offset);
    Settle();
    EXPECT_EQ(paged->_currentPage, s.page);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -600.0f * static_cast<float>(s.page));
  }
  EXPECT_EQ(Dots(), "o..");
}

TEST_F(PagedScrollRectTest, TurnsByItselfEveryIntervalWrappingAndADragRestartsTheWait) {
  Make(1800);
  Init();
  std::vector<int> pages;
  // Samples 3.25 s apart: each falls between two turns.
  for (int i = 0; i < 4; ++i) {
    h.RunFor(3);
    h.RunFrames(1);
    pages.push_back(paged->_currentPage);
  }
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(Dots(), ".o.");

  // A drag that keeps the page starts the wait anew.
  h.RunFor(1);
  // Ten units are below the turning threshold, so the page stays 1. It still stands 2 s after the
  // drag and has turned by 3.25 s.
  DragBy(10);
  h.RunFor(2);
  EXPECT_EQ(paged->_currentPage, 1);
  h.RunFor(1.25);
  EXPECT_EQ(paged->_currentPage, 2);

  // Hidden, it waits; a begun drag stops it.
  scroll->gameObject().SetActive(false);
  h.RunFor(3.1);
  scroll->gameObject().SetActive(true);
  EXPECT_EQ(paged->_currentPage, 2);
  engine::ui::PointerEventData e;
  // No matching OnEndDrag follows, so the drag stays open. Seven seconds would otherwise be time
  // for two turns.
  paged->OnBeginDrag(e);
  h.RunFor(7);
  EXPECT_EQ(paged->_currentPage, 2);
}

// Shrinking the content from 1800 to 1200 leaves two pages, so current page 2 no longer exists and
// becomes 1, resting at -600.
TEST_F(PagedScrollRectTest, InitAgainAfterPagesWentKeepsThePageInRangeWithOneDotEach) {
  Make(1800);
  paged->_autoScrollEnabled = false;
  Init();
  paged->SnapToPage(2);
  Settle();
  content->SetSizeDelta({1200, 0});
  // Two calls in one frame make one row of dots.
  engine::Task<> first = paged->Init();
  Init();
  EXPECT_EQ(paged->_currentPage, 1);
  EXPECT_EQ(Dots(), ".o");
  h.RunFrames(2);
  int active = 0;
  // Counts the container's children rather than `_pageIndicators`, so dots left over from the old
  // row or from the first of the two calls would show up.
  for (auto* dot : paged->_pageIndicatorContainer->children()) active += dot->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 2);
  Settle();
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -600);
}

// Spacing is the viewport's width minus the page's, but not below 0: 1000 - 1100 gives 0. Padding
// is half of that rounded to the even neighbour: 5 / 2 = 2.5 gives 2, and 7 / 2 = 3.5 gives 4.
TEST(DynamicPageSpacingTest, SpacesPagesByTheViewportsWidthBeyondAPageAndPadsHalfEachSide) {
  testing_support::Harness h;
  const struct {
    float viewport;
    float page;
    float spacing;
    int padding;
  } cases[] = {{1080, 1000, 80, 40}, {1000, 1100, 0, 0}, {1005, 1000, 5, 2}, {1007, 1000, 7, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.viewport);
    GameObject& canvas = GameObject::CreateUI("Canvas");
    auto& viewport = ui_nodes::Node("Viewport", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {c.viewport, 300});
    auto& page = ui_nodes::Node("Page", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {c.page, 300});
    auto& row = ui_nodes::Node("Row", viewport, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    auto& layout = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    auto& spacing = row.gameObject().AddComponent<DynamicPageSpacing>();
    spacing.viewport = &viewport;
    spacing.pagePrefab = &page;
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(layout.spacing, c.spacing);
    EXPECT_EQ(layout.padding.left, c.padding);
    EXPECT_EQ(layout.padding.right, c.padding);
  }
}

}  // namespace paged_scroll_rect_tests
