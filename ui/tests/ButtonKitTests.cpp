/*
 * Exercises the button components and the two click listeners against a booted harness. Most tests
 * call the pointer handlers directly with a hand-built event, while the screen-wide listener and
 * the real-tap test queue input and run frames so that it arrives through the engine. MakeButton
 * builds the object tree while it is inactive and activates it last, so template values must be
 * set in its configure callback to count at wake-up. The object registry, the allow-list, the
 * screen size and the input queue are static state shared between tests, which the fixture's
 * destructor resets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectRegistry.h"
#include "core/UIUtils.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/IgnoreParentGraphics.h"
#include "ui/MButton.h"
#include "ui/Old_MButton.h"
#include "ui/UIEventsListener.h"
#include "ui/UINonRaycastListener.h"

namespace button_kit_tests {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::ui::PointerEventData;

// Compares channel by channel with a small tolerance, because tinted colours are float products.
// The checks are non-fatal, so one call can report several wrong channels.
void ExpectColor(Color actual, Color expected, const std::string& what = {}) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// Only the position is filled in and every other field keeps its default, which is enough for the
// handlers called directly here.
PointerEventData At(Vector2 position) {
  PointerEventData e;
  e.position = position;
  return e;
}

// A 1000×400 screen: the tap distance is 25 px.
class ButtonKitTest : public ::testing::Test {
 protected:
  ButtonKitTest() {
    engine::Screen::SetSize(1000, 400);
    h.Boot();
    canvas = &GameObject::CreateUI("Canvas").AddComponent<engine::ui::Canvas>();
  }
  ~ButtonKitTest() override {
    // These are statics that outlive the fixture, so a leftover allow-list or registry entry would
    // leak into the next test. The body runs before the members are destroyed, so the harness
    // still exists at this point.
    ObjectRegistry::Reset();
    UIUtils::uiInputReceivers.reset();
    engine::Screen::Reset();
    engine::Input::Reset();
  }

  // A button object with a background image (red), a label and a marked icon (blue) under a marked
  // holder; the component wakes once `configure` has set its template values.
  template <typename T, typename F>
  T& MakeButton(const std::string& name, F configure) {
    GameObject& holder = GameObject::CreateUI(name + "_holder", &canvas->transform());
    // The holder stays inactive while the tree is built, which keeps the button from waking before
    // configure has run. Tests that preset interactable, id or the text list depend on this.
    holder.SetActive(false);
    GameObject& go = GameObject::CreateUI(name, &holder.transform());
    go.AddComponent<engine::ui::Image>().SetColor({1, 0, 0, 1});
    GameObject& label = GameObject::CreateUI("Label", &go.transform());
    label.AddComponent<engine::ui::Text>().SetColor({0.2f, 0.4f, 0.6f, 1});
    GameObject& marked = GameObject::CreateUI("Marked", &go.transform());
    marked.AddComponent<IgnoreParentGraphics>();
    GameObject& icon = GameObject::CreateUI("Icon", &marked.transform());
    icon.AddComponent<engine::ui::Image>().SetColor({0, 0, 1, 1});
    T& button = go.AddComponent<T>();
    configure(button);
    holder.SetActive(true);
    return button;
  }
  template <typename T>
  T& MakeButton(const std::string& name) {
    return MakeButton<T>(name, [](T&) {});
  }
  static engine::ui::Image& Background(MButton& b) { return *b.gameObject().GetComponent<engine::ui::Image>(); }
  static engine::ui::Text& Label(MButton& b) { return *b.gameObject().GetComponentInChildren<engine::ui::Text>(); }
  static engine::ui::Image& Icon(MButton& b) {
    // The names must match those used in MakeButton. The results are dereferenced unchecked, so
    // these three helpers are only for buttons that MakeButton built.
    return *b.transform().Find("Marked")->Find("Icon")->gameObject().GetComponent<engine::ui::Image>();
  }

  testing_support::Harness h;
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(ButtonKitTest, ListenersPassTapsThroughTheAllowListOnlyWhenToldToIgnoreIt) {
  GameObject& go = GameObject::CreateUI("Listener", &canvas->transform());
  auto& listener = go.AddComponent<UIEventsListener>();
  int clicks = 0;
  listener.OnClickEvent.Subscribe([&](PointerEventData&) { ++clicks; });
  PointerEventData e;

  listener.OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
  // An empty list is not the same as no list: with none set the first click went through, while a
  // list without entries refuses every object.
  UIUtils::uiInputReceivers = std::vector<Ref<GameObject>>{};
  listener.OnPointerClick(e);
  EXPECT_EQ(clicks, 1) << "the allow-list refuses the object";
  listener.ignoreUIInputReceivers = true;
  EXPECT_TRUE(listener.CanInteract());
  listener.OnPointerClick(e);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonKitTest, ScreenWideListenerFiresOnceInTheFrameATapBeganWhileActive) {
  GameObject& go = GameObject::CreateUI("Anywhere", &canvas->transform());
  auto& listener = go.AddComponent<UINonRaycastListener>();
  int taps = 0;
  listener.OnClickEvent.Subscribe([&] { ++taps; });

  engine::Input::QueueTouch(0, engine::TouchPhase::Began, {10, 10});
  h.RunFrames(1);
  EXPECT_EQ(taps, 1);
  // The touch stays down for three more frames, so a listener that looked at held touches instead
  // of began ones would count up to three extra taps.
  engine::Input::QueueTouch(0, engine::TouchPhase::Stationary, {10, 10});
  h.RunFrames(3);
  EXPECT_EQ(taps, 1) << "a held touch is not a new tap";
  engine::Input::QueueTouch(0, engine::TouchPhase::Ended, {10, 10});
  h.RunFrames(1);

  // A mouse press and a touch in the same frame count once.
  engine::Input::QueueMouseButton(0, true, {20, 20});
  engine::Input::QueueTouch(1, engine::TouchPhase::Began, {20, 20});
  h.RunFrames(1);
  EXPECT_EQ(taps, 2);
  engine::Input::QueueMouseButton(0, false, {20, 20});
  engine::Input::QueueTouch(1, engine::TouchPhase::Ended, {20, 20});
  h.RunFrames(1);

  go.SetActive(false);
  engine::Input::QueueMouseButton(0, true, {20, 20});
  h.RunFrames(1);
  EXPECT_EQ(taps, 2) << "an inactive listener never fires";
  // The button is released in a frame of its own, so that the next queued press is a fresh one and
  // not a continued hold.
  engine::Input::QueueMouseButton(0, false, {20, 20});
  h.RunFrames(1);

  go.SetActive(true);
  UIUtils::uiInputReceivers = std::vector<Ref<GameObject>>{};
  engine::Input::QueueMouseButton(0, true, {20, 20});
  h.RunFrames(1);
  EXPECT_EQ(taps, 2) << "the allow-list refuses it";
  engine::Input::QueueMouseButton(0, false, {20, 20});
  h.RunFrames(1);
  listener.ignoreUIInputReceivers = true;
  engine::Input::QueueMouseButton(0, true, {20, 20});
  h.RunFrames(1);
  EXPECT_EQ(taps, 3);
}

TEST_F(ButtonKitTest, PressReleaseAndDisableLooksSpareMarkedGraphics) {
  auto& button = MakeButton<MButton_Click>("Buy");
  ASSERT_EQ(button.allGraphics.size(), 2u) << "background and label; the marked icon stays out";
  const Color red{1, 0, 0, 1};
  const Color label{0.2f, 0.4f, 0.6f, 1};

  PointerEventData e = At({100, 100});
  button.OnPointerDown(e);
  EXPECT_EQ(button.state, MButton::State::Pressed);
  // The tint multiplies all four channels by (0.75, 0.75, 0.75, 1.5), so red 1 becomes 0.75 and
  // alpha 1 becomes 1.5 without being clamped to 1.
  ExpectColor(Background(button).color(), Color{0.75f, 0, 0, 1.5f}, "pressed tint, alpha included");
  ExpectColor(Label(button).color(), label * Color{0.75f, 0.75f, 0.75f, 1.5f});
  ExpectColor(Icon(button).color(), {0, 0, 1, 1}, "marked");
  EXPECT_EQ(button.transform().localScale(), (engine::Vector3{0.95f, 0.95f, 0}));

  // Enabling while pressed keeps the pressed look; disabling clears it.
  button.SetInteractable(true);
  EXPECT_EQ(button.state, MButton::State::Pressed);
  ExpectColor(Background(button).color(), Color{0.75f, 0, 0, 1.5f});
  button.SetInteractable(false);
  EXPECT_EQ(button.state, MButton::State::None);
  // The disabled tint is applied to the start colour, not to what is on screen: 1 × 0.5 = 0.5.
  // Tinting the pressed colour again would give 0.75 × 0.5 = 0.375 and an alpha of 1.5.
  ExpectColor(Background(button).color(), Color{0.5f, 0, 0, 1});
  ExpectColor(Icon(button).color(), {0, 0, 1, 1}, "marked");
  EXPECT_EQ(button.transform().localScale(), (engine::Vector3{1, 1, 0}));

  button.OnPointerDown(e);
  EXPECT_EQ(button.state, MButton::State::None) << "a disabled button takes no press";
  button.SetInteractable(true);
  button.OnPointerDown(e);
  button.OnPointerUp(e);
  EXPECT_EQ(button.state, MButton::State::None);
  ExpectColor(Background(button).color(), red);
  ExpectColor(Label(button).color(), label);

  button.OnPointerDown(e);
  // No OnPointerUp is sent here; the exit alone must end the press.
  button.OnPointerExit(e);
  EXPECT_EQ(button.state, MButton::State::None) << "leaving the button releases it";

  // A locked button ignores unforced changes.
  button.canChangeState = false;
  button.SetInteractable(false);
  EXPECT_TRUE(button.interactable);
  // The second argument forces the change through even though canChangeState is still false.
  button.SetInteractable(false, true);
  EXPECT_FALSE(button.interactable);
}

TEST_F(ButtonKitTest, ButtonCreatedDisabledStartsTintedFromItsStartColours) {
  auto& button = MakeButton<MButton_Click>("Off", [](MButton_Click& b) { b.interactable = false; });
  ExpectColor(Background(button).color(), {0.5f, 0, 0, 1});
  // A fatal check, because at() on the next line would throw if the background had no entry.
  ASSERT_EQ(button.startColors.count(&Background(button)), 1u);
  // The stored colour is the untinted red, although the button was already drawn at half of it.
  // Storing the tinted colour would make the later enable restore 0.5 instead of 1.
  ExpectColor(button.startColors.at(&Background(button)), {1, 0, 0, 1});
  button.SetInteractable(true);
  ExpectColor(Background(button).color(), {1, 0, 0, 1});
}

TEST_F(ButtonKitTest, ClickIsATapUpToTheDragToleranceAndRunsOneShotsOnce) {
  auto& button = MakeButton<MButton_Click>("Tap");
  std::vector<std::string> calls;
  UIAction every = [&] { calls.push_back("every"); };
  UIAction once = [&] { calls.push_back("once"); };
  button.OnClickAdd(every);
  button.OnClickAdd(once, true);
  button.AdditionalOnClickSet([&] { calls.push_back("extra"); });

  struct Case {
    Vector2 release;
    bool fires;
  };
  // Pressed at (100, 100); the tolerance is 0.025 × 1000 = 25 px.
  const Case cases[] = {{{125, 100}, true}, {{100, 125.01f}, false}, {{115, 120}, true}};
  // Distance is measured in a straight line and the limit itself still counts: (15, 20) is
  // sqrt(225 + 400) = 25 px away and fires, while 25.01 px does not. The first tap uses up both
  // the one-shot and the additional handler, so the third case runs only the lasting one.
  std::vector<std::vector<std::string>> expected = {{"every", "once", "extra"}, {}, {"every"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    calls.clear();
    PointerEventData down = At({100, 100});
    button.OnPointerDown(down);
    PointerEventData up = At(cases[i].release);
    button.OnPointerUp(up);
    // The click comes after the release, as in a real tap, so the press position must survive
    // OnPointerUp for the distance to be measured.
    button.OnPointerClick(up);
    EXPECT_EQ(calls, expected[i]) << "case " << i;
  }
  // Handlers marked for removal after one run must not stay queued, or a later click would try to
  // remove them again.
  EXPECT_TRUE(button.actionsToRemove.empty());

  // Init with Set replaces the handlers, with nothing too; Refresh without an action keeps them.
  button.Init(MButtonData(UIAction([&] { calls.push_back("init"); })));
  // Carries only a bool, so the handler set by Init stays and is the one that runs once the button
  // is enabled again.
  button.Refresh(MButtonData(false));
  calls.clear();
  PointerEventData tap = At({100, 100});
  button.OnPointerDown(tap);
  button.OnPointerClick(tap);
  EXPECT_TRUE(calls.empty()) << "disabled by Refresh";
  button.Refresh(MButtonData(true));
  button.OnPointerDown(tap);
  button.OnPointerClick(tap);
  EXPECT_EQ(calls, std::vector<std::string>{"init"});
  // Empty data still goes through the Set path, so an Init without an action clears the handlers
  // instead of leaving them.
  button.Init(MButtonData());
  EXPECT_TRUE(button.OnClickEvent.empty());
}

TEST_F(ButtonKitTest, AHandlerAddedTwiceWithOneOneShotKeepsOneRegistration) {
  auto& button = MakeButton<MButton_Click>("Twice");
  int runs = 0;
  UIAction handler = [&] { ++runs; };
  button.OnClickAdd(handler);
  button.OnClickAdd(handler, true);
  PointerEventData tap = At({0, 0});
  button.OnPointerDown(tap);
  button.OnPointerClick(tap);
  button.OnPointerDown(tap);
  button.OnPointerClick(tap);
  // The first tap runs both registrations, which makes 2. Removing the one-shot then takes away a
  // single registration of the handler, not every equal one, so the second tap runs it once more:
  // 2 + 1 = 3.
  EXPECT_EQ(runs, 3);
}

TEST_F(ButtonKitTest, DataFromLooseValuesAddsTheHandlerAndDisables) {
  auto& button = MakeButton<MButton_Click>("Loose");
  int first = 0, second = 0;
  button.OnClickSet([&] { ++first; });
  // The values are told apart by type, not by position: the action, the change mode, the bool for
  // interactable and the string for the label. With Add the handler joins the one set above,
  // giving 2; Set would leave 1.
  button.Init(MButtonData(UIAction([&] { ++second; }), MButtonData::EventChange::Add, false, 3.5, "Buy"));
  EXPECT_EQ(button.OnClickEvent.Count(), 2);
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(Label(button).text(), "Buy");
  ExpectColor(Background(button).color(), {0.5f, 0, 0, 1});

  MButtonData data(std::string("a"), std::vector<std::string>{"x", "y"}, MButtonData::Flags::IgnoreInputReceivers,
                   std::string("b"), true);
  // The two strings compete for the same slot, while the vector of strings is a kind of its own
  // and is kept next to the winner.
  EXPECT_EQ(data.text, "b") << "a later value of a kind wins";
  EXPECT_EQ(data.textList->size(), 2u);
  EXPECT_EQ(data.flags, MButtonData::Flags::IgnoreInputReceivers);
  EXPECT_FALSE(data.buttonAction);
}

TEST_F(ButtonKitTest, InitReappliesTheLookWhileRefreshWithTheSameStateLeavesIt) {
  auto& button = MakeButton<MButton_Click>("Look");
  Background(button).SetColor({0, 1, 0, 1});  // drawn over by something else
  button.Refresh(MButtonData(true));
  // The button is already interactable, so Refresh sees no change and does not touch the graphics.
  ExpectColor(Background(button).color(), {0, 1, 0, 1});
  button.Init(MButtonData(true));
  // Red comes back from the start colours taken at wake-up; the green drawn over it was never
  // adopted as a start colour.
  ExpectColor(Background(button).color(), {1, 0, 0, 1});
}

TEST_F(ButtonKitTest, TextListsAndBackgroundColours) {
  auto& listed = MakeButton<MButton_Press>("Listed", [](MButton_Press& b) {
    // Runs while the holder is still inactive, hence the argument to the lookup, which Label
    // leaves out because it is used after activation.
    b.buttonTextList.emplace_back(b.gameObject().GetComponentInChildren<engine::ui::Text>(true));
  });
  // The list has two texts but the button has one label, so "one" fills it and "two" goes unused.
  // The single string is ignored because the button works from a list.
  listed.Init(MButtonData(std::vector<std::string>{"one", "two"}, std::string("ignored")));
  EXPECT_EQ(Label(listed).text(), "one");
  listed.Init(MButtonData(std::string("single")));
  EXPECT_EQ(Label(listed).text(), "one") << "a list button keeps its labels without a list";

  auto& faced = MakeButton<MButton_Press>("Faced", [](MButton_Press& b) {
    b.buttonFaceImage = b.transform().Find("Marked")->Find("Icon")->gameObject().GetComponent<engine::ui::Image>();
  });
  faced.SetBackgroundColor({1, 0.5f, 0, 0.8f});
  ExpectColor(Icon(faced).color(), {1, 0.5f, 0, 0.8f});
  // The face image takes the colour as given, while the background gets its RGB times 0.7 with
  // alpha unchanged: 1 becomes 0.7, 0.5 becomes 0.35 and 0.8 stays.
  ExpectColor(Background(faced).color(), {0.7f, 0.35f, 0, 0.8f});
  PointerEventData e = At({0, 0});
  faced.OnPointerDown(e);
  // Pressing tints the new background colour: 0.7 × 0.75 = 0.525, 0.35 × 0.75 = 0.2625 and 0.8 ×
  // 1.5 = 1.2 for alpha. Had the start colour stayed red, this press would bring the old colour
  // back.
  ExpectColor(Background(faced).color(), Color{0.7f, 0.35f, 0, 0.8f} * Color{0.75f, 0.75f, 0.75f, 1.5f},
              "the new colour is the start colour");
}

TEST_F(ButtonKitTest, HoldRepeatsOnAShrinkingScheduleUntilReleased) {
  h.SetStep(0.01);
  auto& button = MakeButton<MButton_Hold>("Hold", [](MButton_Hold& b) {
    b.clickDelay = 0.5f;
    b.clickDelayFactor = 0.8f;
  });
  std::vector<double> at;
  const double start = engine::Time::time();
  button.OnHoldAdd([&] { at.push_back(engine::Time::time() - start); });
  PointerEventData e = At({0, 0});
  button.OnPointerDown(e);
  // Calls are due at about 0, 0.5, 0.9 and 1.22 s, and the next wait of 0.32 × 0.8 = 0.256 s would
  // end near 1.48 s. Stopping at 1.3 s leaves room for a frame of overshoot per wait and still
  // gives exactly four.
  h.RunFor(1.3);
  button.OnPointerUp(e);
  // A second without the press held shows that the release cancelled the pending wait.
  h.RunFor(1.0);
  // At touch, then 0.5 s, 0.4 s and 0.32 s apart; each wait ends in the frame that reaches it (10 ms frames).
  ASSERT_EQ(at.size(), 4u);
  EXPECT_EQ(at[0], 0.0);
  const double gaps[] = {0.5, 0.4, 0.32};
  for (size_t i = 1; i < at.size(); ++i) {
    EXPECT_GE(at[i] - at[i - 1], gaps[i - 1] - 1e-4) << i;
    // A wait can overshoot by up to one 10 ms frame; the remaining 0.1 ms absorbs rounding.
    EXPECT_LE(at[i] - at[i - 1], gaps[i - 1] + 0.0101) << i;
  }

  // Losing interactability while held ends the repeats.
  at.clear();
  button.OnPointerDown(e);
  UIUtils::uiInputReceivers = std::vector<Ref<GameObject>>{};
  h.RunFor(1.0);
  // The one call is the immediate one at touch, made before the allow-list closed. No release is
  // sent, so the hold itself has to notice the loss and reset the state.
  EXPECT_EQ(at.size(), 1u);
  EXPECT_EQ(button.state, MButton::State::None);
}

TEST_F(ButtonKitTest, PressKindFiresOnTouchAndOnAReleaseNearThePress) {
  auto& button = MakeButton<MButton_Press>("Press");
  std::vector<std::string> calls;
  button.OnPressAdd([&] { calls.push_back("press"); }, true);
  button.OnUnpressAdd([&] { calls.push_back("release"); });
  PointerEventData down = At({100, 100});
  PointerEventData near = At({110, 100});
  PointerEventData far = At({200, 100});
  button.OnPointerDown(down);
  button.OnPointerExit(near);
  // Exit and release both arrive for the same press, yet only one "release" may be recorded. The
  // point is 10 px from the press, within the 25 px tolerance.
  button.OnPointerUp(near);
  button.OnPointerDown(down);
  // This release is 100 px from the press, beyond the tolerance. The press before it adds nothing
  // either, since its one-shot handler is already gone.
  button.OnPointerUp(far);
  EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}))
      << "the one-shot press ran once; the release off the button still fired; the far one did not";
}

TEST_F(ButtonKitTest, RegistryEntriesFollowIdsAndNoneOutlivesTheButton) {
  // The id is set before wake-up, and the button registers itself under it without a RegisterAs
  // call.
  auto& button = MakeButton<MButton_Click>("Reg", [](MButton_Click& b) { b.id = "kiosk_button_buy"; });
  EXPECT_EQ(ObjectRegistry::GetObject("kiosk_button_buy"), &button);
  EXPECT_TRUE(button.hasRegistered);
  EXPECT_TRUE(button.Equals(&button));
  EXPECT_FALSE(button.GetData().has_value());

  button.RegisterAs("kiosk_button_upgrade");
  EXPECT_EQ(ObjectRegistry::GetObject("kiosk_button_buy"), &button) << "an earlier entry stays";
  EXPECT_EQ(ObjectRegistry::GetObject("kiosk_button_upgrade"), &button);

  // Another button takes the first id; the first button must not drop it.
  auto& other = MakeButton<MButton_Click>("Other", [](MButton_Click& b) { b.id = "kiosk_button_buy"; });
  EXPECT_FALSE(button.Equals(&other));
  // An empty id drops the button's entries and adds none. An entry is dropped only while it still
  // points to this button, which is why the one taken over by the other button survives.
  button.RegisterAs("");
  EXPECT_EQ(ObjectRegistry::GetObject("kiosk_button_upgrade"), nullptr);
  EXPECT_EQ(ObjectRegistry::GetObject("kiosk_button_buy"), &other);

  button.RegisterAs("a");
  button.RegisterAs("b");
  GameObject::Destroy(button.gameObject());
  // The destruction is complete once this frame has run. The button reference dangles from here
  // on, so the checks below go through the registry only.
  h.RunFrames(1);
  EXPECT_EQ(ObjectRegistry::GetObject("a"), nullptr) << "every id the button took is released";
  EXPECT_EQ(ObjectRegistry::GetObject("b"), nullptr);
  EXPECT_EQ(ObjectRegistry::GetObject("kiosk_button_buy"), &other);
}

TEST_F(ButtonKitTest, ButtonsAnswerARealTapThroughTheEventSystem) {
  GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
  auto& button = MakeButton<MButton_Click>("Real");
  // The cast is unchecked and holds because MakeButton creates its objects with CreateUI.
  static_cast<engine::RectTransform&>(button.transform()).SetSizeDelta({200, 100});
  int clicks = 0;
  button.OnClickSet([&] { ++clicks; });
  h.RunFrames(1);
  // The centre of the 1000×400 screen, which the 200×100 button covers. Press and release go into
  // separate frames so that the Pressed state can be observed in between.
  engine::Input::QueueMouseButton(0, true, {500, 200});
  h.RunFrames(1);
  EXPECT_EQ(button.state, MButton::State::Pressed);
  engine::Input::QueueMouseButton(0, false, {500, 200});
  h.RunFrames(1);
  EXPECT_EQ(button.state, MButton::State::None);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonKitTest, LegacyButtonRepeatsItsPressOnItsCurveAndReportsAMissingLabel) {
  h.SetStep(0.05);
  GameObject& go = GameObject::CreateUI("Legacy", &canvas->transform());
  // Kept inactive until the type and the repeat settings are in place, for the same reason as in
  // MakeButton. The object gets no Text child, which the last check relies on.
  go.SetActive(false);
  go.AddComponent<engine::ui::Image>().SetColor({1, 1, 1, 1});
  auto& button = go.AddComponent<Old_MButton>();
  button.buttonType = MButtonType::Press;
  button.selfUnpress = true;
  button.selfUnpressDelay = engine::AnimationCurve({{0, 0.1f}, {1, 0.3f}});
  go.SetActive(true);
  int presses = 0, clicks = 0;
  button.OnPressSet([&] { ++presses; });
  button.OnClickSet([&] { ++clicks; });

  PointerEventData e;
  button.OnPointerDown(e);
  EXPECT_EQ(presses, 1);
  // The first delay is the curve's value at 1, where pressTimer starts: 0.3 s.
  EXPECT_FLOAT_EQ(button.clickTimer, 0.3f);
  EXPECT_FLOAT_EQ(button.pressTimer, 1.0f);
  ExpectColor(go.GetComponent<engine::ui::Image>()->color(), {0.75f, 0.75f, 0.75f, 1.5f});
  // Seven frames of 0.05 s make 0.35 s. Six would land on 0.3 s itself, where rounding could
  // decide the result.
  h.RunFrames(7);  // past 0.3 s: the first repeat
  EXPECT_EQ(presses, 2);
  button.OnPointerClick(e);
  EXPECT_EQ(clicks, 0) << "the click bit is off";
  button.OnPointerUp(e);
  // Half a second is longer than the 0.3 s delay, so a repeat that survived the release would show
  // up in the count.
  h.RunFrames(10);
  EXPECT_EQ(presses, 2);
  ExpectColor(go.GetComponent<engine::ui::Image>()->color(), {1, 1, 1, 1});

  // Started just before the call, so the message found must come from SetText and not from the
  // steps above.
  engine::LogCapture capture;
  button.SetText("x");
  EXPECT_TRUE(capture.Contains("MButton's text is null!"));
}

}  // namespace button_kit_tests
