/*
 * Drives simulated touches through the UI event system and checks which object gets which event,
 * and in which order. The fixture lays a small button over a full-screen background; handler
 * components on them append "name:event" texts to one shared log, which the tests compare as a
 * whole. Raycast tests skip the log and look at the hit list, whose first entry is the topmost
 * object. Further tests cover dragging, canvas groups, masks, button state and long presses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Controls.h"
#include "tests/support/AllocationCounter.h"

namespace event_system_tests {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using namespace engine::ui;

// Shared by the handler components, because they have no link to the test object. The fixture
// constructor clears it, and tests clear it again to drop the events of an earlier step.
std::vector<std::string> g_log;

// Logs pointer events as "name:event".
class Clicker : public engine::Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public IPointerEnterHandler,
                public IPointerExitHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Log("down"); }
  void OnPointerUp(PointerEventData&) override { Log("up"); }
  void OnPointerClick(PointerEventData&) override { Log("click"); }
  void OnPointerEnter(PointerEventData&) override { Log("enter"); }
  void OnPointerExit(PointerEventData&) override { Log("exit"); }

 private:
  void Log(const char* what) { g_log.push_back(gameObject().name() + ":" + what); }
};

class Dragger : public engine::Component,
                public IInitializePotentialDragHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
 public:
  void OnInitializePotentialDrag(PointerEventData&) override { Log("init"); }
  void OnBeginDrag(PointerEventData&) override { Log("begin"); }
  // Logs the vertical movement since the previous event, cut to a whole number so the expected
  // text stays simple.
  void OnDrag(PointerEventData& e) override { Log("drag " + std::to_string(static_cast<int>(e.delta.y))); }
  void OnEndDrag(PointerEventData&) override { Log("end"); }

 private:
  void Log(const std::string& what) { g_log.push_back(gameObject().name() + ":" + what); }
};

// Both boxes lie around the middle of a 1080 x 1920 screen, so centre hits both. The button is 100
// high and reaches 50 up and down from there; a point such as {540, 1300} therefore misses it and
// hits only the background.
class EventSystemTest : public UiFixture {
 protected:
  EventSystemTest() {
    g_log.clear();
    back = &Box("back", {0, 0}, {1080, 1920});
    back->gameObject().AddComponent<Clicker>();
    // Later sibling: drawn on top of the background.
    button = &Box("button", {0, 0}, {200, 100});
    button->gameObject().AddComponent<Clicker>();
  }
  Image* back = nullptr;
  Image* button = nullptr;
  const Vector2 centre{540, 960};
};

TEST_F(EventSystemTest, TapReachesTheTopmostTargetInOrder) {
  Tap(centre);
  // The exit follows the click because the finger has left the screen and points at nothing any
  // more.
  EXPECT_EQ(g_log, (std::vector<std::string>{"button:enter", "button:down", "button:up", "button:click",
                                             "button:exit"}));
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(centre, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject, &button->gameObject());
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_TRUE(Input::IsPointerOverUI(centre));

  // Sibling order decides: the button moved under the background no longer gets the tap.
  button->transform().SetAsFirstSibling();
  g_log.clear();
  Tap(centre);
  // Entry 0 is the enter event, so entry 1 tells who received the press.
  EXPECT_EQ(g_log.at(1), "back:down");
}

TEST_F(EventSystemTest, TapsAfterTheFirstAllocateNothing) {
  // These two taps are the warm-up: they let buffers grow to their working size before allocations
  // are counted.
  Tap(centre);
  Tap({540, 1300});
  g_log.clear();
  // The log must not allocate either. Six taps with five events each make 30 entries, which fit in
  // 32, and the longest text has 12 characters, short enough for the common standard libraries to
  // store inside the string object.
  g_log.reserve(32);
  testing_support::AllocationScope allocations;
  for (int i = 0; i < 3; ++i) {
    Tap(centre);
    Tap({540, 1300});
  }
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "button:click"), 3);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "back:click"), 3);
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedObjectIsNoClick) {
  Press(centre);
  MoveTo({540, 1300});
  Release({540, 1300});
  // The release is sent to the object that was pressed, although the pointer is now over the
  // background. Since the two differ, neither gets a click.
  EXPECT_EQ(g_log, (std::vector<std::string>{"button:enter", "button:down", "button:exit", "back:enter",
                                             "button:up", "back:exit"}));
}

// The item handles clicks but not drags, so the drag goes to its parent list. Once the drag
// begins, the item gets its up event at once, and the later release produces no click.
TEST_F(EventSystemTest, DragByAParentUnpressesTheChildAndCancelsItsClick) {
  auto& list = Node("list", {0, 0}, {400, 400});
  list.gameObject().AddComponent<Dragger>();
  auto& item = Box("item", {0, 0}, {300, 100}, &list);
  item.gameObject().AddComponent<Clicker>();
  g_log.clear();
  Press(centre);
  MoveTo({540, 965});  // within the threshold: no drag yet
  // This move, 30 from the press point, passes the threshold. The logged delta is 25, counted from
  // the last position 965 and not from the press at 960; the next move adds 10.
  MoveTo({540, 990});
  MoveTo({540, 1000});
  Release({540, 1000});
  EXPECT_EQ(g_log, (std::vector<std::string>{"item:enter", "item:down", "list:init", "list:begin", "item:up",
                                             "list:drag 25", "list:drag 10", "list:end", "item:exit"}));
}

// buttonHit tells whether the button should be the topmost hit; otherwise something else, here the
// background, comes first.
struct BlockCase {
  const char* name;
  float alpha;
  bool blocks;
  bool buttonHit;
};

TEST_F(EventSystemTest, CanvasGroupsBlockRaycastsWhateverTheirAlpha) {
  const BlockCase cases[] = {
      {"alpha 0 still blocks", 0, true, true},
      {"non-blocking group", 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& holder = Node("holder", {0, 0}, {300, 300});
    auto& group = holder.gameObject().AddComponent<CanvasGroup>();
    group.alpha = c.alpha;
    group.blocksRaycasts = c.blocks;
    button->transform().SetParent(&holder, false);
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(centre, hits);
    // Stops the test here if nothing was hit, because the next line reads the first entry.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject == &button->gameObject(), c.buttonHit);
    // The button is used again by the next row and after the loop, so it leaves the holder before
    // the holder is destroyed.
    button->transform().SetParent(&Root(), false);
    engine::Object::DestroyImmediate(&holder.gameObject());
  }
  // A transparent raycast target swallows taps too; one that is no target does not.
  button->SetAlpha(0);
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(centre, hits);
  EXPECT_EQ(hits[0].gameObject, &button->gameObject());
  button->raycastTarget = false;
  // The same vector is passed again. The check below holds only if old hits are dropped, as the
  // button was the first of them.
  EventSystem::RaycastAll(centre, hits);
  EXPECT_EQ(hits[0].gameObject, &back->gameObject());
}

TEST_F(EventSystemTest, MasksDropHitsOutsideThem) {
  auto& viewport = Node("viewport", {0, 0}, {100, 100});
  viewport.gameObject().AddComponent<RectMask2D>();
  // The row is 600 wide but its parent shows only 100 of that. The point at x = 545 is inside
  // both; x = 800 is within the row, 260 from the middle, but outside the mask, so the background
  // gets the hit.
  auto& row = Box("row", {0, 0}, {600, 50}, &viewport);
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll({545, 960}, hits);
  EXPECT_EQ(hits[0].gameObject, &row.gameObject());
  EventSystem::RaycastAll({800, 960}, hits);
  EXPECT_EQ(hits[0].gameObject, &back->gameObject());
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhenInteractable) {
  auto& b = button->gameObject().AddComponent<Button>();
  int clicks = 0;
  b.onClick.AddListener([&] { ++clicks; });
  int observed = 0;
  // The subscription is kept in a variable so that it can be ended later, independently of the
  // plain listener.
  auto sub = b.OnClickAsObservable().Subscribe([&] { ++observed; });
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(observed, 1);

  // The group sits on the canvas above the button, so this also shows that the interactable
  // setting reaches descendants.
  auto& group = GameObject::Find("Canvas")->AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b.currentState(), Selectable::State::Disabled);
  group.interactable = true;
  sub->Dispose();
  // Invoking the event directly bypasses the pointer. The listener counts a second time, while the
  // disposed subscription stays at 1.
  b.onClick.Invoke();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(observed, 1);
}

TEST_F(EventSystemTest, PressedButtonTintsTheRendererNotTheColour) {
  auto& b = button->gameObject().AddComponent<Button>();
  // With no fade time the tint is fully applied after the single frame that follows.
  b.colors.fadeDuration = 0;
  button->SetColor({1, 1, 1, 1.5f});
  Press(centre);
  h.RunFrames(1);
  EXPECT_NEAR(button->canvasRendererColor.r, 0.784f, 1e-5f);
  // The button's own colour must stay untouched by the press, including its alpha above 1.
  EXPECT_FLOAT_EQ(button->color().a, 1.5f);
  Release(centre);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(button->canvasRendererColor.r, 1);
}

TEST_F(EventSystemTest, WithoutAnEventSystemNothingIsRouted) {
  // Removed by name from the scene. The same tap that normally reaches the button must then leave
  // the log empty.
  engine::Object::DestroyImmediate(GameObject::Find("EventSystem"));
  EXPECT_FALSE(Input::IsPointerOverUI(centre));
  Tap(centre);
  EXPECT_TRUE(g_log.empty());
}


// Logs the fixed name "button", unlike Clicker, so it belongs on that object only.
class Holder : public engine::Component, public engine::ui::IPointerLongPressHandler {
 public:
  void OnPointerLongPress(engine::ui::PointerEventData&) override { g_log.push_back("button:long"); }
};

TEST_F(EventSystemTest, AStillPressBecomesALongPressInsteadOfAClick) {
  button->gameObject().AddComponent<Holder>();
  Press(centre);
  // The press is still too short after 0.3 seconds and long enough after 0.6, so the required time
  // lies between the two.
  h.RunFor(0.3);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "button:long"), 0);
  h.RunFor(0.3);
  Release(centre);
  // The long press takes the place of the click: the up event still arrives, but no "button:click"
  // follows it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"button:enter", "button:down", "button:long", "button:up",
                                             "button:exit"}));
  // A quick tap still clicks.
  g_log.clear();
  Tap(centre);
  // A tap logs enter, down, up and click, which puts the click at index 3.
  EXPECT_EQ(g_log.at(3), "button:click");
}

}  // namespace event_system_tests
