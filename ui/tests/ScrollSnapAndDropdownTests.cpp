/*
 * Exercises a carousel that settles on the element nearest its centre, and a dropdown whose option
 * rows are cloned from a drawer template. Both fixtures lay out their nodes by hand under a canvas
 * with the tested object switched off, fill in its fields, subscribe to its event and only then
 * switch it on. The carousel tests set a scroll position or velocity and step frames to watch the
 * glide, with targets worked out from the fixed element widths. The dropdown tests select by code
 * or by a click and compare the caption, the ticks and the reported data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/Old_MButton.h"
#include "ui/UINodes.h"
#include "ui/components/MDropdown.h"
#include "ui/components/MScrollRect.h"

namespace scroll_snap_and_dropdown_tests {

using engine::Color;
using engine::GameObject;

// A horizontal carousel 600 wide over elements 200 wide laid edge to edge from the content's left edge, so
// element i's centre stands 100 + 200 i from it; the view's centre sees 300 + 400 × the scroll position when
// the content is longer than the view.
class ScrollSnapTest : public ::testing::Test {
 protected:
  // Can be called more than once in a test. Each call builds a new tree and repoints the members,
  // while the earlier tree stays in the scene and still reports into `snapped`, so it should be at
  // rest by then.
  void Make(int elements) {
    auto& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    view = &ui_nodes::Node("View", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {600, 200});
    content = &ui_nodes::Node("Content", *view, {0, 0}, {0, 1}, {0, 0}, {200.0f * elements, 0});
    // The pivot on the left edge makes the content's anchored x equal to how far it has scrolled,
    // with 0 at the start.
    content->SetPivot({0, 0.5f});
    for (int i = 0; i < elements; ++i)
      ui_nodes::Node("Element" + std::to_string(i), *content, {0, 0.5f}, {100.0f + 200.0f * i, 0},
                     {200, 200});
    // Keeps the scroll view and the snapper from awakening before their viewport, content and
    // subscription are in place.
    view->gameObject().SetActive(false);
    scroll = &view->gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->vertical = false;
    snapper = &view->gameObject().AddComponent<MScrollRect>();
    snapper->viewT = view;
    snapper->contentT = content;
    snapper->OnSnapped.Subscribe([this](std::int32_t index) { snapped.push_back(index); });
    view->gameObject().SetActive(true);
  }

  testing_support::Harness h;
  engine::RectTransform* view = nullptr;
  engine::RectTransform* content = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  MScrollRect* snapper = nullptr;
  std::vector<std::int32_t> snapped;
};

TEST_F(ScrollSnapTest, AReleasedViewGlidesToTheElementNearestItsCentreWithinAFramePlusTheGlide) {
  const struct {
    // At 0.575 the centre sees 300 + 400 × 0.575 = 530; element 2 at 500 is nearest and its target
    // is (500 − 300) / 400 = 0.5. At 0.9 it sees 660, nearest to element 3 at 700, whose target is
    // exactly 1. At 0.05 it sees 320, nearest to element 1 at 300, whose target is 0.
    float position;  // where the view was let go
    int element;
    float target;
  } cases[] = {{0.575f, 2, 0.5f}, {0.9f, 3, 1.0f}, {0.05f, 1, 0.0f}, {1.0f, 3, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    Make(5);
    scroll->SetHorizontalNormalizedPosition(c.position);
    // Drops what the previous case and the creation of this view reported, so the list holds only
    // this release.
    snapped.clear();
    // One frame for the routine's wait, then 0.1 s of glide at 60 frames a second.
    h.RunFrames(1 + 6);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), c.target);
    EXPECT_EQ(snapped, (std::vector<std::int32_t>{c.element}));
    EXPECT_EQ(snapper->GetSelectedIndex(), c.element);
    EXPECT_EQ(snapper->GetSelected(), &content->GetChild(c.element).gameObject());
    // Settled, it does not snap and report again.
    h.RunFrames(30);
    EXPECT_EQ(snapped.size(), 1u);
  }
}

TEST_F(ScrollSnapTest, OnlyAViewThatHasAllButStoppedStartsSnapping) {
  const struct {
    engine::Vector2 velocity;
    // The cases bracket the limit in squared speed: 0.09 + 0.16 = 0.25 still starts a snap, 0.09 +
    // 0.25 = 0.34 does not.
    bool starts;
  } cases[] = {{{0.3f, 0.4f}, true}, {{0.3f, 0.5f}, false}, {{0, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.velocity.sqrMagnitude());
    Make(5);
    scroll->SetHorizontalNormalizedPosition(0.575f);
    scroll->velocity = c.velocity;
    // One frame is enough to start the routine and too short for a glide to finish, so snapRoutine
    // shows whether it began.
    h.RunFrames(1);
    EXPECT_EQ(snapper->snapRoutine(), c.starts);
  }
}

TEST_F(ScrollSnapTest, ADragStopsAGlideWhereItStandsAndTheNextReleaseSnapsAgain) {
  Make(5);
  int changes = 0;
  snapper->OnValueChanged.Subscribe([&changes] { ++changes; });
  scroll->SetHorizontalNormalizedPosition(0.9f);
  // One frame of waiting and two of the six glide frames, so the view stands strictly between 0.9
  // and its target of 1.
  h.RunFrames(3);
  engine::ui::PointerEventData e;
  snapper->OnBeginDrag(e);
  const float stopped = scroll->horizontalNormalizedPosition();
  EXPECT_GT(stopped, 0.9f);
  EXPECT_LT(stopped, 1.0f);
  // The drag is still held, so even a motionless view must not begin another glide during these
  // frames.
  h.RunFrames(20);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), stopped);
  EXPECT_FALSE(snapper->snapRoutine());
  EXPECT_EQ(changes, 1);

  snapper->OnEndDrag(e);
  h.RunFrames(10);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
  // The first 3 belongs to the glide that was cut short, so a snap is reported even when it never
  // arrives.
  EXPECT_EQ(snapped, (std::vector<std::int32_t>{3, 3}));
}

TEST_F(ScrollSnapTest, SnapToGlidesToAnElementWithoutReportingAndAShortContentStaysAtTheStart) {
  Make(5);
  // Turns automatic snapping off, so any movement comes from SnapTo alone. Element 2 has its
  // centre at 500, which gives (500 − 300) / 400 = 0.5.
  snapper->snap = false;
  snapper->SnapTo(2);
  h.RunFrames(10);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
  EXPECT_TRUE(snapped.empty());

  // Two elements, 400 of content in a 600 view: every element's place is the start.
  Make(2);
  snapper->snap = false;
  snapper->SnapTo(1);
  h.RunFrames(10);
  // The anchored position is checked because a content narrower than its view has no scroll range
  // for a normalized position to describe.
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollSnapTest, UnselectedElementsShrinkToTheMinimumScale) {
  Make(5);
  snapper->snap = false;
  snapper->scaleUnselected = true;
  snapper->minScale = 0.8f;
  scroll->SetHorizontalNormalizedPosition(0.5f);
  // Applies the scales at once, as no frame is stepped before the check. Position 0.5 puts the
  // centre at 500, exactly on element 2, so that one keeps full scale.
  snapper->SetDirty();
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(content->GetChild(i).localScale().x, i == 2 ? 1.0f : 0.8f) << i;
}

// A dropdown of three options under a fold button, its drawers 40 tall with a caption, an icon and a tick.
class DropdownTest : public ::testing::Test {
 protected:
  DropdownTest() {
    auto& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& root = ui_nodes::Node("Dropdown", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {300, 60});
    root.gameObject().SetActive(false);
    auto& button = ui_nodes::Node("Button", root, {0, 0}, {1, 1}, {}, {});
    ui_nodes::Plate(button, Color::white(), true);
    auto& fold = button.gameObject().AddComponent<Old_MButton>();
    selected =
        &ui_nodes::AddText(ui_nodes::Node("Selected", root, {0, 0}, {1, 1}, {}, {}), 20, Color::white());
    auto& icon =
        ui_nodes::Plate(ui_nodes::Node("SelectedIcon", root, {0, 0.5f}, {20, 0}, {30, 30}), Color::white());
    auto& list = ui_nodes::Node("List", root, {0, 0}, {1, 0}, {0, -100}, {0, 200});
    listScroll = &list.gameObject().AddComponent<engine::ui::ScrollRect>();
    auto& container = ui_nodes::Stretch("Options", list);

    // The height of 40 feeds the list height that the first test expects, so the two have to
    // change together.
    auto& drawerRoot = ui_nodes::Node("Option", root, {0, 1}, {1, 1}, {}, {0, 40});
    auto& drawer = drawerRoot.gameObject().AddComponent<DropdownOptionDrawer>();
    drawer.text =
        &ui_nodes::AddText(ui_nodes::Node("Text", drawerRoot, {0, 0}, {1, 1}, {}, {}), 20, Color::white());
    drawer.iconImage =
        &ui_nodes::Plate(ui_nodes::Node("Icon", drawerRoot, {0, 0.5f}, {}, {30, 30}), Color::white());
    drawer.tickImage =
        &ui_nodes::Plate(ui_nodes::Node("Tick", drawerRoot, {1, 0.5f}, {}, {30, 30}), Color::white());
    // The template stays off so that it does not show as an option itself.
    drawerRoot.gameObject().SetActive(false);

    dropdown = &root.gameObject().AddComponent<MDropdown>();
    dropdown->selectedText = selected;
    dropdown->selectedIcon = &icon;
    dropdown->scrollRect = listScroll;
    dropdown->optionsContainer = &container;
    dropdown->dropdownButton = &fold;
    dropdown->optionDrawerPrefab = &drawer;
    picture =
        engine::Sprite::Create(engine::Texture2D::FromImage(engine::Image(4, 4)), engine::Rect(0, 0, 4, 4));
    // Only "Mid" has a picture, so the icon's enabled state tells whether an option with or
    // without one was drawn.
    dropdown->options = {{nullptr, "Low", data[0]}, {picture, "Mid", data[1]}, {nullptr, "High", data[2]}};
    // Subscribed before the object is switched on, so an event raised by the initial selection
    // would be recorded too.
    dropdown->OnSelect.Subscribe([this](const std::shared_ptr<const void>& d) { selections.push_back(d); });
    root.gameObject().SetActive(true);
  }

  // Which drawer shows its tick: 'v' ticked, '.' not.
  std::string Ticks() const {
    // Gives one character per drawer in list order, so a missing or surplus drawer fails the
    // comparison as well as a misplaced tick.
    std::string s;
    for (auto& d : dropdown->optionDrawers) s += d->tickImage->enabled() ? 'v' : '.';
    return s;
  }

  testing_support::Harness h;
  // The tests tell these apart by pointer, not by the number inside.
  std::shared_ptr<const void> data[3] = {std::make_shared<int>(1), std::make_shared<int>(2),
                                         std::make_shared<int>(3)};
  std::shared_ptr<engine::Sprite> picture;
  engine::ui::Text* selected = nullptr;
  engine::ui::ScrollRect* listScroll = nullptr;
  MDropdown* dropdown = nullptr;
  std::vector<std::shared_ptr<const void>> selections;
};

TEST_F(DropdownTest, SelectingByCodeRebuildsTheTickWithoutRaisingAndSizesTheList) {
  EXPECT_EQ(selected->text(), "Low");
  EXPECT_EQ(Ticks(), "v..");
  EXPECT_FALSE(dropdown->selectedIcon->enabled());
  // Three rows of 40 with 5 added to each make 135. The fixture gave the list a height of 200, so
  // the dropdown must have resized it.
  EXPECT_FLOAT_EQ(listScroll->gameObject().rectTransform()->sizeDelta().y, 3 * (40 + 5));

  dropdown->SelectOptionByID(1);
  EXPECT_EQ(selected->text(), "Mid");
  EXPECT_EQ(Ticks(), ".v.");
  EXPECT_TRUE(dropdown->selectedIcon->enabled());
  EXPECT_TRUE(dropdown->optionDrawers[1]->iconImage->enabled());
  EXPECT_FALSE(dropdown->optionDrawers[2]->iconImage->enabled());

  dropdown->SelectOptionByData(std::static_pointer_cast<const int>(data[2]));
  EXPECT_EQ(selected->text(), "High");
  EXPECT_EQ(Ticks(), "..v");
  // Covers the initial selection and both selections by code: none of them may raise OnSelect.
  EXPECT_TRUE(selections.empty());

  // Drawers replaced by a rebuild are gone by the frame's end.
  h.RunFrames(1);
  EXPECT_EQ(dropdown->optionsContainer->childCount(), 3);
}

TEST_F(DropdownTest, ATouchedOptionIsChosenOnceAndFoldsTheList) {
  engine::ui::PointerEventData e;
  dropdown->dropdownButton->OnPointerClick(e);
  EXPECT_TRUE(dropdown->isUnfolded);
  EXPECT_TRUE(listScroll->gameObject().activeSelf());

  // A click on a drawer is the user's choice, so unlike a selection by code it raises OnSelect,
  // once, with that option's own data pointer.
  dropdown->optionDrawers[2]->OnPointerClick(e);
  EXPECT_EQ(selections, (std::vector<std::shared_ptr<const void>>{data[2]}));
  EXPECT_EQ(selected->text(), "High");
  EXPECT_FALSE(dropdown->isUnfolded);
  EXPECT_FALSE(listScroll->gameObject().activeSelf());
  h.RunFrames(1);
  EXPECT_EQ(Ticks(), "..v");
}

TEST_F(DropdownTest, DataThatNoOptionCarriesIsLoggedAndKeepsTheSelection) {
  engine::LogCapture log;
  // Moves off the default first, so that "Mid" afterwards shows a kept selection and not a fall
  // back to the first option.
  dropdown->SelectOptionByID(1);
  // Holds the same number as the data of "Mid" but is another object, so it matches nothing: the
  // search goes by identity.
  dropdown->SelectOptionByData(std::make_shared<int>(2));
  EXPECT_TRUE(log.ContainsPart("Didn't find the dropdown option to select with data (int)"));
  EXPECT_EQ(selected->text(), "Mid");
}

}  // namespace scroll_snap_and_dropdown_tests
