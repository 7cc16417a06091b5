/*
 * Calls the small helpers for flags, the clipboard, rects, pointer hits and object lists, then
 * reads the result back from engine state. Many of those helpers work through statics: the
 * clipboard text, the screen size, the input allow list and the shared corner and raycast buffers.
 * The fixtures therefore put back the clipboard, screen size, allow list or raycast list after
 * each test. Where an outcome depends on a frame, as with destroyed objects and pointer hits, the
 * test runs one through its Harness before checking.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ClipboardUtils.h"
#include "core/FlagUtils.h"
#include "core/UIExt.h"
#include "core/UIUtils.h"
#include "core/VezaExtensions.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"

namespace ui_helpers_tests {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// Top is bit 31, which fits std::uint32_t but not a signed 32-bit type, so the cases below can
// reach the sign bit.
DROMAK_FLAGS_ENUM(EDebugFeature, std::uint32_t, None = 0, Log = 1, Cheats = 2, Top = 0x80000000u)

TEST(FlagUtilsTest, IsSetWhenTheCommonBitsArePositiveAsInt32) {
  struct Case {
    EDebugFeature value;
    EDebugFeature mask;
    bool expected;
  };
  // The result is (value & mask) > 0 read as int32. Log | Cheats with Cheats is 3 & 2 = 2, so set;
  // None with None is 0, so an empty mask is not set. Top | Log with Log leaves only 1, which is
  // positive again.
  const Case cases[] = {
      {EDebugFeature::Log | EDebugFeature::Cheats, EDebugFeature::Cheats, true},
      {EDebugFeature::Log, EDebugFeature::Cheats, false},
      {EDebugFeature::None, EDebugFeature::None, false},
      // Bit 31 alone makes the AND negative.
      {EDebugFeature::Top | EDebugFeature::Log, EDebugFeature::Top, false},
      {EDebugFeature::Top | EDebugFeature::Log, EDebugFeature::Top | EDebugFeature::Log, false},
      {EDebugFeature::Top | EDebugFeature::Log, EDebugFeature::Log, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FlagUtils::IsSet(c.value, c.mask), c.expected)
        << engine::Enum::ToString(c.value) << " & " << engine::Enum::ToString(c.mask);
  }
}

// The clipboard text is application-wide, so it is reset on both sides: no test sees text from an
// earlier one, and none leaves its own behind.
class ClipboardUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::Testing::Reset(); }
  void TearDown() override { engine::Application::Testing::Reset(); }
};

TEST_F(ClipboardUtilsTest, CopiesOnlyATextThatIsThere) {
  EXPECT_TRUE(ClipboardUtils::Copy("player-42"));
  EXPECT_EQ(engine::Application::ClipboardText(), "player-42");

  // Empty text, an empty optional and a null pointer are all refused with false. The cast gives
  // the null the type const char*, as a bare nullptr has a type of its own.
  EXPECT_FALSE(ClipboardUtils::Copy(""));
  EXPECT_FALSE(ClipboardUtils::Copy(std::optional<std::string>{}));
  EXPECT_FALSE(ClipboardUtils::Copy(static_cast<const char*>(nullptr)));
  EXPECT_EQ(engine::Application::ClipboardText(), "player-42") << "the clipboard is left alone";

  EXPECT_TRUE(ClipboardUtils::Copy(std::string("Привет")));
  EXPECT_EQ(engine::Application::ClipboardText(), "Привет");
}

class UIHelpersTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    // Back to unset, the state in which CanInteract lets objects through. A list left here would
    // block the objects of later tests.
    UIUtils::uiInputReceivers.reset();
  }

  testing_support::Harness harness_;
};

TEST_F(UIHelpersTest, ScreenSizesComeFromTheScreenInPixels) {
  engine::Screen::SetSize(540, 960);
  EXPECT_EQ(UIUtils::ScreenMaxDimension(), 960.0f);
  engine::Screen::SetSize(1280, 720);
  EXPECT_EQ(UIUtils::ScreenMaxDimension(), 1280.0f);

  engine::Screen::SetSize(540, 960);
  GameObject& go = GameObject::CreateUI("panel");
  // The panel has no parent, so its anchors resolve against the screen. Stretched from 0 to 1, it
  // is 540 + (-30 - 10) = 500 wide and 960 + (-40 - 20) = 900 high.
  engine::RectTransform& rt = *go.rectTransform();
  UIExt::Anchor(rt, 0, 0, 1, 1);
  UIExt::Offset(rt, 10, 20, -30, -40);
  EXPECT_EQ(rt.anchorMin(), Vector2(0, 0));
  EXPECT_EQ(rt.anchorMax(), Vector2(1, 1));
  EXPECT_EQ(rt.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt.offsetMax(), Vector2(-30, -40));
  EXPECT_FLOAT_EQ(UIExt::GetWidth(rt), 540 - 40);
  EXPECT_FLOAT_EQ(UIExt::GetHeight(rt), 960 - 60);

  // Horizontally the anchors span half the screen, 270, and the size delta adds 8. Vertically they
  // coincide, so the delta of 100 is the whole height.
  UIExt::Anchor(rt, 0.25f, 0.5f, 0.75f, 0.5f);
  rt.SetSizeDelta({8, 100});
  EXPECT_FLOAT_EQ(UIExt::GetWidth(rt), 270 + 8);
  EXPECT_FLOAT_EQ(UIExt::GetHeight(rt), 100);
}

TEST_F(UIHelpersTest, GetWorldCornersAsRectFillsTheSharedCorners) {
  GameObject& go = GameObject::CreateUI("badge");
  engine::RectTransform& rt = *go.rectTransform();
  // The rect is centred on (10, 20), so its lowest corner is (10 - 50, 20 - 25) = (-40, -5) and
  // the opposite one (60, 45). The shared array holds these at indices 0 and 2.
  rt.SetSizeDelta({100, 50});
  rt.SetAnchoredPosition({10, 20});

  EXPECT_EQ(UIExt::GetWorldCornersAsRect(rt), engine::Rect(-40, -5, 100, 50));
  EXPECT_EQ(UIUtils::worldCorners[0], Vector3(-40, -5, 0));
  EXPECT_EQ(UIUtils::worldCorners[2], Vector3(60, 45, 0));

  // Scale grows the rect about its centre: 200×100 around (10, 20) starts at (-90, -30).
  go.transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(UIExt::GetWorldCornersAsRect(rt), engine::Rect(-90, -30, 200, 100));
}

TEST_F(UIHelpersTest, CanInteractFollowsTheAllowListOnceItIsSet) {
  GameObject& allowed = GameObject::Create("allowed");
  GameObject& other = GameObject::Create("other");
  EXPECT_TRUE(UIUtils::CanInteract(allowed));
  EXPECT_TRUE(UIUtils::CanInteract(other));

  UIUtils::uiInputReceivers = std::vector<Ref<GameObject>>{Ref<GameObject>(allowed)};
  EXPECT_TRUE(UIUtils::CanInteract(allowed));
  EXPECT_FALSE(UIUtils::CanInteract(other));

  // An empty list is not the same as an unset optional: unset allows both objects, empty allows
  // none.
  UIUtils::uiInputReceivers = std::vector<Ref<GameObject>>{};
  EXPECT_FALSE(UIUtils::CanInteract(allowed)) << "an empty list lets nothing through";
}

class Row : public engine::Component {};

TEST_F(UIHelpersTest, DestroyAllAndClearDestroysTheObjectsAndEmptiesTheList) {
  GameObject& container = GameObject::Create("container");
  std::vector<Row*> rows;
  // A Ref turns false once its object is gone, so it can still be asked when the raw pointers in
  // rows could no longer be followed.
  std::vector<Ref<GameObject>> objects;
  for (int i = 0; i < 3; ++i) {
    GameObject& row = GameObject::Create("row" + std::to_string(i), &container.transform());
    rows.push_back(&row.AddComponent<Row>());
    objects.emplace_back(row);
  }

  UIExt::DestroyAllAndClear(rows);
  EXPECT_TRUE(rows.empty());
  harness_.RunFrames(1);
  for (const Ref<GameObject>& object : objects) EXPECT_FALSE(object);
  EXPECT_EQ(container.transform().childCount(), 0);

  // Refs: an empty one is skipped.
  GameObject& single = GameObject::Create("single");
  Ref<GameObject> singleRef(single);
  std::vector<Ref<Row>> refs{Ref<Row>(single.AddComponent<Row>()), Ref<Row>()};
  UIExt::DestroyAllAndClear(refs);
  EXPECT_TRUE(refs.empty());
  harness_.RunFrames(1);
  // The list held a component, yet its whole GameObject went.
  EXPECT_FALSE(singleRef);
}


// An overlay canvas at scale 1 on a 1080×1920 screen: canvas units are pixels, centre (540, 960).
class UiHelpersOnCanvas : public ::testing::Test {
 protected:
  UiHelpersOnCanvas() {
    engine::Screen::SetSize(1080, 1920);
    h.Boot();
    auto& go = GameObject::CreateUI("Canvas");
    canvas = &go.AddComponent<engine::ui::Canvas>();
  }
  // The body runs before the members are destroyed, so the shared hits are dropped while the
  // harness is still alive.
  ~UiHelpersOnCanvas() override {
    UIUtils::raycastResults.clear();
    engine::Screen::Reset();
  }
  // Adds a child centred on the canvas. The static_cast is unchecked and relies on CreateUI giving
  // the object a RectTransform.
  engine::RectTransform& Panel(const std::string& name, Vector2 size) {
    auto& go = GameObject::CreateUI(name, &canvas->transform());
    auto& rt = static_cast<engine::RectTransform&>(go.transform());
    rt.SetSizeDelta(size);
    return rt;
  }

  testing_support::Harness h;
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(UiHelpersOnCanvas, PointerOverUiNeedsAnEventSystemAndAHit) {
  // Centred on (540, 960), the panel covers x 440 to 640 and y 860 to 1060, so the first point
  // hits and (10, 10) misses.
  auto& panel = Panel("Panel", {200, 200});
  panel.gameObject().AddComponent<engine::ui::Image>();
  h.RunFrames(1);
  EXPECT_FALSE(UIUtils::IsPointerOverUIObject(Vector2{540, 960})) << "no event system";

  GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
  h.RunFrames(1);
  EXPECT_TRUE(UIUtils::IsPointerOverUIObject(Vector2{540, 960}));
  ASSERT_FALSE(UIUtils::raycastResults.empty());
  EXPECT_EQ(UIUtils::raycastResults.front().gameObject, &panel.gameObject());
  EXPECT_FALSE(UIUtils::IsPointerOverUIObject(Vector2{10, 10}));
  EXPECT_TRUE(UIUtils::raycastResults.empty()) << "the shared list holds the last call's hits";
}

TEST_F(UiHelpersOnCanvas, EnableGroupShowsAndHidesAndMatchTakesTheOtherRectsSize) {
  auto& panel = Panel("Panel", {200, 100});
  auto& group = panel.gameObject().AddComponent<engine::ui::CanvasGroup>();
  // Alpha and raycast blocking change together, so a hidden group does not swallow clicks.
  VezaExtensions::EnableGroup(group, false);
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(group.blocksRaycasts);
  VezaExtensions::EnableGroup(group, true);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(group.blocksRaycasts);

  auto& target = Panel("Target", {300, 40});
  target.SetLocalScale({2, 2, 1});
  auto& follower = Panel("Follower", {10, 10});
  // With stretched anchors a size delta is added to the parent's size. The match must bring them
  // together at (0.5, 0.5) for the delta to be the size itself.
  follower.SetAnchorMin({0, 0});
  follower.SetAnchorMax({1, 1});
  canvas->transform().SetLocalScale({0.5f, 0.5f, 1});
  // Set before the match to show that only the size is taken over: the follower keeps this world
  // position although its anchors change.
  follower.SetPosition({100, 200, 0});
  UIExt::MatchRectTransform(follower, target);
  EXPECT_EQ(follower.anchorMin(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(follower.anchorMax(), (Vector2{0.5f, 0.5f}));
  // The target is 300×40 scaled ×2 under a ×0.5 canvas: 300×40 in the world, over the canvas scale.
  EXPECT_NEAR(follower.sizeDelta().x, 600, 1e-3);
  EXPECT_NEAR(follower.sizeDelta().y, 80, 1e-3);
  EXPECT_NEAR(follower.position().x, 100, 1e-3);
  EXPECT_NEAR(follower.position().y, 200, 1e-3);
}

}  // namespace ui_helpers_tests
