/*
 * Exercises UI pieces that open and close: screens and data-carrying windows, containers with or
 * without an animator, and pooled popups. The screen and container fixtures build an object tree
 * with its parent switched off, set the component's fields and then switch it on, so that it
 * awakens already configured. The popup fixture instead hands a switched-off template to a pool
 * and lets the tests take copies from there. From then on a test drives the object through its own
 * calls or through hand-made pointer and animation events, and steps frames only where time
 * matters. Results are read from event lists, state values and captured log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"
#include "tests/support/Harness.h"
#include "ui/IScreenCloseListener.h"
#include "ui/MButton.h"
#include "ui/UIContainer.h"
#include "ui/UIEventsListener.h"
#include "ui/UIPopup.h"
#include "ui/UIScreen.h"

namespace screen_tests {

using engine::GameObject;

// Records its lifecycle events and hooks in one list.
class RecordingScreen : public UIScreen {
 public:
  std::vector<std::string> log;
  // The hooks below write to the list on their own, but events reach it only after this call. It
  // has to run before the object awakens if events raised during creation are to be seen.
  void Listen() {
    OnEvent.Subscribe([this](const ScreenEvent& e) { log.push_back(engine::Enum::ToString(e.type)); });
  }
  void Init() override {
    // The parentheses tell this hook from the event type "Init", which lands in the same list. The
    // entry is pushed before the base call, so whatever the base raises is listed after it.
    log.push_back("Init()");
    UIScreen::Init();
  }
  void OnShow() override {
    log.push_back("OnShow");
    UIScreen::OnShow();
  }
  void OnHide() override {
    log.push_back("OnHide");
    UIScreen::OnHide();
  }
};

struct TileData : WindowData {
  int tileId = 0;
};
class TileWindow : public UIWindow<TileData> {};
// Builds data that differs only in its id, so a test can tell which Open call the window's data
// came from.
TileData Tile(int id) {
  TileData d;
  d.tileId = id;
  return d;
}

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    h.Boot();
    canvas = &GameObject::CreateUI("Canvas").AddComponent<engine::ui::Canvas>();
    // A registry without the standard UI sounds: each play by name shows as its error line.
    MSound::Init(std::make_shared<MSound>());
  }
  // The registry hangs on a static pointer, so without this reset it would outlive the test and be
  // found by the next one.
  ~ScreenTest() override { MSound::inst.reset(); }

  // A screen object (awakened after `configure`) with a content root, a background with its listener and a
  // back button.
  template <typename T = RecordingScreen, typename F>
  T& MakeScreen(F configure, bool rootActive = true) {
    GameObject& go = GameObject::CreateUI("Screen", &canvas->transform());
    // With the parent off, the components added below do not awaken yet; they wait until their
    // fields are set and the object is switched on at the end.
    go.SetActive(false);
    GameObject& root = GameObject::CreateUI("Content", &go.transform());
    // Decides what the screen finds when it awakens: an inactive root already matches a closed
    // screen, while an active one has to be closed unless startEnabled is set.
    root.SetActive(rootActive);
    GameObject& background = GameObject::CreateUI("Background", &root.transform());
    auto& image = background.AddComponent<engine::ui::Image>();
    // This listener is not assigned to the screen here. Tap reads it from the screen's own field,
    // so the screen has to pick it up by itself.
    background.AddComponent<UIEventsListener>();
    GameObject& back = GameObject::CreateUI("Back", &root.transform());
    back.AddComponent<engine::ui::Image>();
    auto& backButton = back.AddComponent<MButton_Click>();
    T& screen = go.AddComponent<T>();
    screen.contentRootT = static_cast<engine::RectTransform*>(&root.transform());
    screen.backgroundImage = &image;
    screen.backButton = &backButton;
    // Runs after the wiring and before awakening, so a flag set here affects creation and a
    // subscription made here catches the events of creation.
    configure(screen);
    go.SetActive(true);
    return screen;
  }
  // Calls the listener directly, without a raycast, so only the screen's own tap guard decides
  // whether anything happens.
  static void Tap(UIScreen& screen) {
    engine::ui::PointerEventData e;
    screen.backgroundImageEventListener->OnPointerClick(e);
  }
  static void TapBack(UIScreen& screen) {
    engine::ui::PointerEventData e;
    // The press goes before the click, the order in which a real touch delivers them.
    screen.backButton->OnPointerDown(e);
    screen.backButton->OnPointerClick(e);
  }

  // The harness is a member, so it is still alive while the destructor body drops the sound
  // registry. The canvas pointer beside it owns nothing.
  testing_support::Harness h;
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(ScreenTest, EventsRunInTheCallingFrameInOrderAndInitOnlyOnce) {
  auto& screen = MakeScreen([](RecordingScreen& s) { s.Listen(); }, false);
  EXPECT_TRUE(screen.log.empty()) << "created closed with a closed root: nothing to do";

  // No frame is stepped between the call and the check, so a deferred event would be missing from
  // the list.
  screen.Show(true);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"Init()", "Init", "BeforeOpen", "OnShow", "AfterOpen"}));
  EXPECT_TRUE(screen.rootIsActive());
  EXPECT_TRUE(screen.didInit);
  screen.log.clear();
  screen.Show(true);
  EXPECT_TRUE(screen.log.empty()) << "opening an open screen does nothing";

  // Three calls give six entries: the second close adds nothing, and the reopening has neither
  // "Init()" nor "Init" because the first opening already did that work.
  screen.Show(false);
  screen.Show(false);
  screen.Show(true);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"BeforeClose", "OnHide", "AfterClose", "BeforeOpen", "OnShow",
                                                  "AfterOpen"}));
}

TEST_F(ScreenTest, AScreenCreatedClosedOverAnActiveRootClosesAtOnceWithoutInit) {
  std::vector<std::string> log;
  // Events go to a local list here and Listen is not called, so screen.log holds hooks only. The
  // checks therefore say nothing about the order between the hook and the events.
  auto& screen = MakeScreen([&](RecordingScreen& s) {
    s.OnEvent.Subscribe([&](const ScreenEvent& e) { log.push_back(engine::Enum::ToString(e.type)); });
  });
  EXPECT_EQ(log, (std::vector<std::string>{"BeforeClose", "AfterClose"}));
  EXPECT_EQ(screen.log, std::vector<std::string>{"OnHide"});
  EXPECT_FALSE(screen.didInit);
  EXPECT_FALSE(screen.rootIsActive());
}

TEST_F(ScreenTest, BackgroundTapIsGuardedForTenFramesThenClosesWithItsSound) {
  auto& screen = MakeScreen([](RecordingScreen& s) { s.startEnabled = true; }, false);
  ASSERT_TRUE(screen.rootIsActive()) << "opened when created";
  ASSERT_TRUE(screen.didInit);
  // Capture begins after the opening, so the single line counted below can only come from the
  // taps.
  engine::LogCapture log;
  // With a guard of ten frames, nine have passed here and the tap is dropped. One more frame
  // clears hasJustOpened, and the same tap then closes the screen.
  h.RunFrames(UIScreen::TapGuardFrames - 1);
  Tap(screen);
  EXPECT_TRUE(screen.rootIsActive()) << "within the first ten frames";
  EXPECT_FALSE(log.ContainsPart("close_window"));
  h.RunFrames(1);
  EXPECT_FALSE(screen.hasJustOpened);
  Tap(screen);
  EXPECT_FALSE(screen.rootIsActive());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("Can't find the 'close_window' sound!"));

  // The background image follows the open state when asked to.
  screen.lerpBackgroundImage = true;
  screen.Show(true);
  EXPECT_TRUE(screen.backgroundImage->enabled());
  screen.Show(false);
  EXPECT_FALSE(screen.backgroundImage->enabled());
}

TEST_F(ScreenTest, BackButtonClosesWithItsSoundAndTakesItsRegistryId) {
  auto& screen = MakeScreen([](RecordingScreen& s) { s.startEnabled = true; });
  int earlier = 0;
  // The count stays 0 only if Init runs after this line, which is why the screen is closed and
  // reopened before the tap. The root was active from the start, so creation had nothing to open.
  screen.backButton->OnClickAdd([&] { ++earlier; });
  screen.Show(false);
  screen.Show(true);
  engine::LogCapture log;
  TapBack(screen);
  EXPECT_FALSE(screen.rootIsActive());
  EXPECT_TRUE(log.Contains("Can't find the 'button_exit' sound!"));
  EXPECT_EQ(earlier, 0) << "Init replaced the earlier click action";
}

TEST_F(ScreenTest, OpeningAnOpenWindowTakesTheNewDataWithoutEvents) {
  std::vector<std::string> log;
  auto& window = MakeScreen<TileWindow>([&](TileWindow& w) {
    w.OnEvent.Subscribe([&](const ScreenEvent& e) { log.push_back(engine::Enum::ToString(e.type)); });
  }, false);
  window.Open(Tile(4));
  EXPECT_EQ(window.data.tileId, 4);
  // The count is compared instead of a fixed list, so the test does not depend on which events the
  // first opening raises.
  const size_t events = log.size();
  window.Open(Tile(7));
  EXPECT_EQ(window.data.tileId, 7);
  EXPECT_EQ(log.size(), events);
}

class CountingCloseListener final : public IScreenCloseListener {
 public:
  void OnScreenClosed() override { ++closes; }
  int closes = 0;
};

// The screen is never handed the listener; it has to reach it through what the installer sets up.
// That is why binding, installing and resolving all come before the first close.
TEST_F(ScreenTest, EachCloseTellsTheBoundCloseListenerOnce) {
  engine::di::Container container;
  auto listener = std::make_shared<CountingCloseListener>();
  // The cast makes the binding go by the interface, not by the concrete test class.
  container.BindInstance(std::static_pointer_cast<IScreenCloseListener>(listener));
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  auto& screen = MakeScreen([](RecordingScreen&) {}, false);
  screen.Show(true);
  EXPECT_EQ(listener->closes, 0) << "an open tells nothing";
  screen.Show(false);
  screen.Show(false);
  EXPECT_EQ(listener->closes, 1) << "closing a closed screen does nothing";
  screen.Show(true);
  TapBack(screen);
  EXPECT_EQ(listener->closes, 2) << "the back button's close";
  container.Dispose();
}

// A container over a root with the basic animator (no animation states: the clip events are sent by hand).
class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest() { h.Boot(); }
  // keepRootActive matters only together with withAnimator; without one, the animator member stays
  // null and must not be used by the test.
  UIContainerBasic& Make(bool withAnimator, bool startShown, bool keepRootActive = false) {
    GameObject& go = GameObject::CreateUI("Panel");
    go.SetActive(false);
    GameObject& root = GameObject::CreateUI("Root", &go.transform());
    auto& container = go.AddComponent<UIContainerBasic>();
    container.Root = static_cast<engine::RectTransform*>(&root.transform());
    container.startShown = startShown;
    if (withAnimator) {
      animator = &go.AddComponent<UIContainerAnimatorBasic>();
      animator->SetKeepRootActive(keepRootActive);
      container._containerAnimator = animator;
    }
    // Switching on starts the container with startShown already set, so the state checked right
    // after Make is the result of that start.
    go.SetActive(true);
    rootObject = &root;
    return container;
  }
  testing_support::Harness h;
  UIContainerAnimatorBasic* animator = nullptr;
  GameObject* rootObject = nullptr;
  using Event = UIContainerAnimatorBasic::ContainerAnimationEventType;
};

TEST_F(ContainerTest, WithoutAnAnimatorItLogsAndSwitchesTheRoot) {
  engine::LogCapture log;
  auto& container = Make(false, true);
  // The Russian text says that no UIContainerAnimatorBase is assigned, and it begins with the
  // object's name, here Panel.
  const std::string error = "UIContainer 'Panel': не назначен UIContainerAnimatorBase.";
  EXPECT_TRUE(log.Contains(error));
  EXPECT_TRUE(container.IsShown());
  EXPECT_TRUE(rootObject->activeSelf());
  // Without an animator there is no clip to wait for, so the state goes straight to IsClosed and
  // the root is switched off within the call.
  container.Show(false);
  EXPECT_EQ(container.state(), UIContainerState::IsClosed);
  EXPECT_FALSE(rootObject->activeSelf());
  EXPECT_EQ(log.Lines().size(), 2u) << "logged again at the hide";
}

TEST_F(ContainerTest, AnimatedTransitionsEndAtTheirClipEventsAndANewerOneDropsTheOlderCallback) {
  auto& container = Make(true, false);
  EXPECT_EQ(container.state(), UIContainerState::IsClosed);
  EXPECT_FALSE(rootObject->activeSelf()) << "the instant hide at start disables the root";

  container.Show();
  EXPECT_EQ(container.state(), UIContainerState::Showing);
  EXPECT_TRUE(rootObject->activeSelf());
  animator->OnScreenAnimationEvent(Event::ShowFinish);
  EXPECT_EQ(container.state(), UIContainerState::IsShown);

  container.Hide();
  EXPECT_EQ(container.state(), UIContainerState::Closing);
  EXPECT_TRUE(rootObject->activeSelf()) << "enabled until the hide's clip ends";
  // Shows again while the hide is still running. The new transition takes over, so the HideFinish
  // sent next belongs to nothing and must not close the container.
  container.Show();
  EXPECT_EQ(container.state(), UIContainerState::Showing);
  animator->OnScreenAnimationEvent(Event::HideFinish);
  EXPECT_NE(container.state(), UIContainerState::IsClosed) << "the dropped hide callback never runs";
  animator->OnScreenAnimationEvent(Event::ShowFinish);
  EXPECT_EQ(container.state(), UIContainerState::IsShown);

  // The clip event itself reaches the animator by name.
  container.Hide();
  // Takes the route of a real clip: the method is found by its name and the enum value travels as
  // the integer parameter. A true result means that a handler was found.
  engine::AnimationEvent e;
  e.functionName = "OnScreenAnimationEvent";
  e.intParameter = static_cast<int>(Event::HideFinish);
  EXPECT_TRUE(animator->ReceiveAnimationEvent(e));
  EXPECT_EQ(container.state(), UIContainerState::IsClosed);
  EXPECT_FALSE(rootObject->activeSelf());
}

TEST_F(ContainerTest, KeepRootActiveHidesAClosedRootBehindATransparentGroup) {
  auto& container = Make(true, true, true);
  // Instant hiding ends inside the call, so no HideFinish has to be sent before the checks.
  container._hideInstant = true;
  container.Hide();
  EXPECT_TRUE(rootObject->activeSelf());
  // Make adds no CanvasGroup, so the one found here was put on the root by the code under test.
  auto* group = rootObject->GetComponent<engine::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(group->interactable);

  // Tampers with the group from outside to show that the closed look is enforced again each frame,
  // not just set once at the hide.
  group->alpha = 1;
  group->blocksRaycasts = true;
  h.RunFrames(1);
  EXPECT_EQ(group->alpha, 0.0f) << "a closed container is forced back after the frame's updates";
  EXPECT_FALSE(group->blocksRaycasts);

  container._showInstant = true;
  container.Show();
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->interactable);

  // The setting goes through the container only to a basic animator.
  container.SetKeepRootActive(false);
  EXPECT_FALSE(animator->KeepRootActive());
}

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    // The height sets the rise: moveTo 0.1 of 1000 gives the 100 units that the test counts on.
    // The size is global, so the destructor resets it.
    engine::Screen::SetSize(500, 1000);
    h.Boot();
    GameObject& go = GameObject::CreateUI("Popup");
    go.SetActive(false);
    GameObject& label = GameObject::CreateUI("Label", &go.transform());
    label.AddComponent<engine::ui::Text>().SetColor({1, 1, 0, 1});
    GameObject& icon = GameObject::CreateUI("Icon", &go.transform());
    icon.AddComponent<engine::ui::Image>();
    auto& popup = go.AddComponent<UIPopup>();
    popup.text = label.GetComponent<engine::ui::Text>();
    popup.image = icon.GetComponent<engine::ui::Image>();
    popup.moveTo = 0.1f;
    popup.scaleTo = 2;
    // The template must be in the list before Init. Tests then call the static Get and need no
    // reference to this pool.
    pool.templates.emplace_back(&popup);
    pool.Init();
  }
  ~PopupTest() override { engine::Screen::Reset(); }
  testing_support::Harness h{0.1};
  Pool pool;
};

TEST_F(PopupTest, PopupRisesGrowsOverItsUnscaledDurationThenGoesBack) {
  UIPopup* popup = Pool::Get<UIPopup>();
  ASSERT_NE(popup, nullptr);
  popup->duration = 1;
  EXPECT_EQ(popup->startTextColor, (engine::Color{1, 1, 0, 1}));
  engine::Time::SetTimeScale(0);  // the popup runs on unscaled time
  PopupData data;
  data.text = "+25";
  data.position = {100, 200, 0};
  popup->Show(data);
  EXPECT_FALSE(popup->image->gameObject().activeSelf()) << "no sprite";
  EXPECT_TRUE(popup->text->gameObject().activeSelf());
  // Five steps of 0.1 s are half of the one-second duration: y is 200 + 0.5 × 100 = 250 and the
  // scale is half of scaleTo 2, so 1.
  h.RunFrames(5);
  EXPECT_NEAR(popup->transform().position().y, 200 + 0.5f * 100, 1.0f);
  EXPECT_NEAR(popup->transform().localScale().x, 1.0f, 0.05f);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  // Eleven steps make 1.1 s, one more than the duration needs, so rounding in the summed steps
  // cannot leave the popup active.
  h.RunFrames(6);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  engine::Time::SetTimeScale(1);

  // Zero duration: back in the frame it was shown, at its end.
  UIPopup* again = Pool::Get<UIPopup>();
  // Getting the same object again proves that the finished popup went back to the pool and was not
  // merely hidden.
  ASSERT_EQ(again, popup);
  again->duration = 0;
  again->Show(PopupData{});
  EXPECT_FALSE(again->text->gameObject().activeSelf()) << "no text";
  EXPECT_TRUE(again->gameObject().activeSelf());
  h.RunFrames(1);
  EXPECT_FALSE(again->gameObject().activeSelf());
}

}  // namespace screen_tests
