/*
 * Checks tooltips at three levels: the provider that turns raw table rows into typed data, the
 * static text formatter, and the controller driving a real TooltipView over fakes for views,
 * places and HUD state. The table tests load rows, then read both the provider's answers and the
 * captured log. The controller tests share a fixture that boots the engine harness, loads its own
 * rows, initializes the controller and counts its closed and clicked events. They then ask for a
 * tooltip, move frames or game time on, and compare the view and the counters. The counters are
 * not reset within a test, so expected values add up from step to step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ERemoteConfigs.h"
#include "engine/Event.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "features/tutorial/tooltips/TooltipController.h"
#include "features/tutorial/tooltips/TooltipDataRaw.h"
#include "features/tutorial/tooltips/TooltipView.h"
#include "features/tutorial/tooltips/TooltipsDataProvider.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/UINodes.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"

namespace tooltip_tests {

using engine::LogType;

// The rows are wrapped as an already typed table, so no text parsing takes part. InitializeConfig
// has to run before the return, since the lookups in the tests read what it loaded.
TooltipsDataProvider Loaded(const std::vector<TooltipDataRaw>& rows) {
  TooltipsDataProvider provider(std::make_shared<OneTableConfigs>(
      ERemoteConfigs::Tooltips, std::make_shared<const std::vector<TooltipDataRaw>>(rows)));
  provider.InitializeConfig();
  return provider;
}

// Seven rows go in and four are loaded: the blank target and NoSuchPlace are skipped, and "2"
// repeats Energy. That leaves authority, Power, Energy and RollDice, which is the 4 in the last
// log line.
TEST(TooltipsTableTest, ReadsTargetsModesAndSidesLeniently) {
  engine::LogCapture log;
  const TooltipsDataProvider provider = Loaded({
      {"authority", "Tooltips/Authority", " Tap , , Time", ""},
      {"   ", "Tooltips/Blank", "Tap", ""},
      {"NoSuchPlace", "Tooltips/Nothing", "Tap", ""},
      {"Power", "", "Tap,Sometimes,Custom,Tap", "left"},
      {"Energy", "Tooltips/Energy", "", "Sideways"},
      {"2", "Tooltips/Again", "", "Top"},
      {"RollDice", "Tooltips/RollDice", "   ", "Top"},
  });
  const TooltipData* authority = provider.GetTooltipData(EPlaceHolder::Authority);
  // ASSERT ends the test on a null row, because the lines after it dereference the pointer.
  ASSERT_TRUE(authority);
  EXPECT_EQ(authority->TextId, "Tooltips/Authority");
  // " Tap , , Time" is split at the commas, the blank middle piece is dropped and the others are
  // trimmed, which leaves two modes. The lower-case target "authority" still finds its place.
  EXPECT_EQ(authority->DisableMods, (std::vector<EDisableMode>{EDisableMode::Tap, EDisableMode::Time}));
  EXPECT_EQ(authority->Aligning, ETooltipSide::Auto);
  EXPECT_TRUE(log.Contains(LogType::Error, "[TooltipsDataProvider] Tooltip entry has empty Target, skipping."));
  EXPECT_TRUE(log.Contains(LogType::Warning, "[TooltipsDataProvider] Unknown EPlaceHolder 'NoSuchPlace' in config "
                                             "(maybe not yet in enum), skipping."));
  const TooltipData* power = provider.GetTooltipData(EPlaceHolder::Power);
  ASSERT_TRUE(power);
  // An unknown mode is dropped while its neighbours stay, and repeats are not merged, so
  // "Tap,Sometimes,Custom,Tap" gives three entries. The row's empty text id does not stop it from
  // loading.
  EXPECT_EQ(power->DisableMods,
            (std::vector<EDisableMode>{EDisableMode::Tap, EDisableMode::Custom, EDisableMode::Tap}));
  EXPECT_TRUE(log.Contains(LogType::Error, "[TooltipsDataProvider] Unknown DisableMod: Sometimes"));
  EXPECT_EQ(power->Aligning, ETooltipSide::Left);
  const TooltipData* energy = provider.GetTooltipData(EPlaceHolder::Energy);
  ASSERT_TRUE(energy);
  EXPECT_EQ(energy->Aligning, ETooltipSide::Auto);
  EXPECT_TRUE(log.Contains(LogType::Error, "[TooltipsDataProvider] Unknown ETooltipSide 'Sideways' for Target "
                                           "'Energy', using default Auto."));
  // A cell of spaces gives an empty list, not a list with one blank mode.
  EXPECT_TRUE(provider.GetTooltipData(EPlaceHolder::RollDice)->DisableMods.empty());
  // The number 2 is Energy, a second row for it: the first row stays, the rest still loads.
  EXPECT_EQ(energy->TextId, "Tooltips/Energy");
  EXPECT_TRUE(log.Contains(LogType::Error, "[TooltipsDataProvider] Duplicate tooltip for Target '2', keeping the first."));
  EXPECT_TRUE(provider.GetTooltipData(EPlaceHolder::RollDice));
  EXPECT_TRUE(log.Contains(LogType::Log, "[TooltipsDataProvider] Loaded 4 tooltips")) << log.Dump();
  EXPECT_FALSE(provider.GetTooltipData(EPlaceHolder::OpenTile));
}

// Without a table the provider logs an error and stays usable: a lookup answers null, the same as
// for a place that has no row.
TEST(TooltipsTableTest, WithoutATableEveryPlaceHasNoRow) {
  engine::LogCapture log;
  TooltipsDataProvider provider(std::make_shared<OneTableConfigs>(ERemoteConfigs::Tooltips, std::string()));
  provider.InitializeConfig();
  EXPECT_TRUE(log.Contains(LogType::Error, "[TooltipsDataProvider] Tooltips config is null!"));
  EXPECT_FALSE(provider.GetTooltipData(EPlaceHolder::Authority));
}

// A {n} is replaced when n is an index into the arguments; other text is copied as written. With
// one argument, index 2 is past the end, so "{0} and {2} missing" becomes "1 and {2} missing".
// "{name} {} {0" comes back unchanged, as none of its braces enclose a number and close.
TEST(TooltipTextTest, FillsOnlyThePositionsItHasArguments) {
  struct Case {
    std::string pattern;
    std::vector<engine::Value> args;
    std::string expected;
  };
  // The second case uses {1} twice, so an argument is not used up by its first placeholder. The
  // third shows that a stray opening brace must not swallow the placeholder after it.
  const std::vector<Case> cases = {
      {"Authority: {0}", {engine::Value(42)}, "Authority: 42"},
      {"{1} before {0}, {1} again", {engine::Value("a"), engine::Value("b")}, "b before a, b again"},
      {"a stray { brace and {0}", {engine::Value(7)}, "a stray { brace and 7"},
      {"{0} and {2} missing", {engine::Value(1)}, "1 and {2} missing"},
      {"{name} {} {0", {engine::Value(1)}, "{name} {} {0"},
      {"}{0}{", {engine::Value("x")}, "}x{"},
  };
  for (const Case& c : cases) EXPECT_EQ(TooltipController::FormatPositional(c.pattern, c.args), c.expected) << c.pattern;
}

// Answers the one tooltip view it was given.
class TooltipViews final : public IViewProvider {
 public:
  // Not owned. Null until the fixture has instantiated the template.
  TooltipView* view = nullptr;

 protected:
  // Both answers are finished tasks, so no test has to wait for a view to load. The type check
  // keeps a request for another view from being handed a TooltipView.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    if (request.id.type != typeid(TooltipView)) return engine::Task<engine::Component*>::FromResult(nullptr);
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Answers null even while view is set, so a caller has to go through one of the requests above.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// One target rectangle for every place that has one; records the place ids asked with.
class OnePlace final : public IPlaceHolderDataFacade {
 public:
  // The id is recorded before the early return, so refused requests appear in asked as well.
  // OpenTile has no rectangle here, which gives the tests a place with a table row but nothing to
  // point at.
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override {
    asked.push_back(placeId);
    if (!target || place == EPlaceHolder::OpenTile) return std::nullopt;
    return PlaceHolder{place, target};
  }
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder,
                                                            const std::optional<std::string>&) override {
    return std::nullopt;
  }
  // Borrowed from the fixture's canvas; while it is null no place has data.
  engine::RectTransform* target = nullptr;
  std::vector<std::optional<std::string>> asked;
};

// A HUD that is ready from the start and denies being in whichever state it is asked about. Tests
// raise `changed` themselves to play a state change.
class StateHud final : public IHudState {
 public:
  bool IsGameReady() const override { return true; }
  bool HudExists() const override { return true; }
  bool IsState(EGameUIState) const override { return false; }
  engine::Event<EGameUIState>* StateChanged() override { return &changed; }
  engine::Object* HudObject() const override { return object; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  engine::Event<EGameUIState> changed;
  engine::Object* object = nullptr;
};

class TooltipControllerTest : public ::testing::Test {
 protected:
  // The view, the target and the rows are in place before Initialize runs. The counters are
  // subscribed after two more frames, so an event raised during start-up would not be counted.
  TooltipControllerTest() {
    h.Boot();
    // Registering comes first so that the lookup by name on the next line has a template to find.
    TooltipView::Register();
    views->view = engine::Instantiate(engine::Templates::Find(TooltipView::TemplateName)).GetComponent<TooltipView>();
    auto& canvasObject = engine::GameObject::CreateUI("TargetCanvas");
    ui_nodes::ScreenCanvas(canvasObject, 0);
    auto& target = *engine::GameObject::CreateUI("Target", &canvasObject.transform()).rectTransform();
    target.SetSizeDelta({100, 100});
    places->target = &target;
    hud->object = &canvasObject;
    // The {0} in this term tells a formatted text, such as "Authority: 12", from one shown as it
    // stands.
    terms->terms[DeviceLanguage::English]["Tooltips/Authority"] = "Authority: {0}";
    // The rows cover the ways to close: Time alone, Tap with Time, no mode, and Custom alone.
    // OpenTile has a row but no rectangle in OnePlace, so it passes the row check and fails at the
    // place.
    data->Load({{"Authority", "Tooltips/Authority", "Time", "Right"},
                {"Power", "Tooltips/Power", "Tap,Time", "Top"},
                {"Energy", "Tooltips/Energy", "", "Auto"},
                {"RollDice", "Tooltips/RollDice", "Custom", "Down"},
                {"LapEvents", "", "Tap", "Left"},
                {"OpenTile", "Tooltips/OpenTile", "Tap", ""}});
    controller->Initialize();
    h.RunFrames(2);
    controller->OnClosed().Subscribe([this] { ++closed; });
    controller->OnClicked.Subscribe([this] { ++clicked; });
  }
  // Runs before the members are destroyed, so the controller is shut down while the harness, the
  // view and the HUD still exist.
  ~TooltipControllerTest() override { controller->Dispose(); }

  TooltipView& View() { return *views->view; }
  // Stays true during the hide animation, so tests let 0.3 s pass after a close before they expect
  // false.
  bool Up() { return View().gameObject().activeSelf(); }
  // The two frames let the click be handled before the test looks at the counters.
  void Press() {
    engine::InputScript().Click({10, 10});
    h.RunFrames(2);
  }

  // Declared first, so it is built before the objects below and destroyed after them.
  testing_support::Harness h;
  std::shared_ptr<TooltipViews> views = std::make_shared<TooltipViews>();
  // Needs no config source, because the fixture hands its rows straight to Load.
  std::shared_ptr<TooltipsDataProvider> data = std::make_shared<TooltipsDataProvider>(nullptr);
  std::shared_ptr<FakeLocalization> terms = std::make_shared<FakeLocalization>();
  std::shared_ptr<OnePlace> places = std::make_shared<OnePlace>();
  std::shared_ptr<StateHud> hud = std::make_shared<StateHud>();
  // Its initializer reads the five members above, so it must stay below them.
  std::shared_ptr<TooltipController> controller =
      std::make_shared<TooltipController>(views, data, terms, places, hud);
  int closed = 0;
  int clicked = 0;
};

TEST_F(TooltipControllerTest, ATimedTooltipClosesAfterFiveSecondsOfGameTimeAndAPressOnlyReportsItself) {
  controller->Show(EPlaceHolder::Authority, std::nullopt, {engine::Value(12)});
  EXPECT_TRUE(Up());
  h.RunFrames(3);
  EXPECT_EQ(View()._text->text(), "Authority: 12");
  Press();
  EXPECT_EQ(clicked, 1);
  EXPECT_TRUE(Up()) << "a press closes only a tooltip with the tap mode";
  // 4.5 s and the few frames before it stay short of the five-second limit; the 0.6 s further down
  // goes past it.
  h.RunFor(4.5);
  EXPECT_TRUE(Up());
  EXPECT_EQ(closed, 0);
  h.RunFor(0.6);
  EXPECT_EQ(closed, 1);
  h.RunFor(0.3);
  EXPECT_FALSE(Up()) << "the hide animation leaves the view inactive";
  // Six seconds is longer than a whole timer, so a timer left running would show up as a second
  // close.
  h.RunFor(6);
  EXPECT_EQ(closed, 1);
}

TEST_F(TooltipControllerTest, ATooltipClosedByAPressDoesNotCloseAgainWhenItsTimeRunsOut) {
  controller->Show(EPlaceHolder::Power, std::nullopt);
  h.RunFor(1);
  Press();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(clicked, 1);
  // The press came after about one second, so five more carry the clock to about six, past the
  // original deadline. A timer still alive would raise closed to 2.
  h.RunFor(5);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Up());
}

TEST_F(TooltipControllerTest, WithoutModesOrOnlyCustomItStaysUntilHiddenOrTheHudChanges) {
  controller->Show(EPlaceHolder::Energy, std::nullopt);
  // Eight seconds is past the limit that the Time mode would set, so a tooltip still up here has
  // no timer.
  h.RunFor(8);
  Press();
  EXPECT_TRUE(Up());
  controller->Hide();
  EXPECT_EQ(closed, 1);
  h.RunFor(0.3);
  EXPECT_FALSE(Up());

  controller->Show(EPlaceHolder::RollDice, std::nullopt);
  h.RunFor(8);
  EXPECT_TRUE(Up());
  // closed is checked without running a frame, so the hide starts inside Raise; the view itself
  // takes until the end of the animation to become inactive.
  hud->changed.Raise(EGameUIState::Tile);
  EXPECT_EQ(closed, 2);
  h.RunFor(0.3);
  EXPECT_FALSE(Up());
  hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_EQ(closed, 3) << "every HUD change hides, also with nothing up";
}

// The first request holds the view until its hide has ended. Even OpenTile, which logs and closes
// at once when nothing is up, leaves closed at 0 here.
TEST_F(TooltipControllerTest, RequestsWhileATooltipIsUpOrHidingAreIgnoredWithoutAnEvent) {
  controller->ShowLocalized("first", EPlaceHolder::Energy, std::nullopt);
  controller->ShowLocalized("second", EPlaceHolder::Energy, std::nullopt);
  controller->Show(EPlaceHolder::OpenTile, std::nullopt);
  h.RunFrames(3);
  EXPECT_EQ(View()._text->text(), "first");
  EXPECT_EQ(closed, 0);
  // Hide raises closed at once while the view stays up for its animation, so the request on the
  // next line still meets a busy controller.
  controller->Hide();
  controller->ShowLocalized("during the hide", EPlaceHolder::Energy, std::nullopt);
  EXPECT_EQ(View()._text->text(), "first");
  EXPECT_EQ(closed, 1);
  // A press during the hide: the hide set the tap flag, so it closes again.
  Press();
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(closed, 2);
  h.RunFor(0.3);
  EXPECT_FALSE(Up());
  // With the hide finished a request is accepted again, and its place id has to reach the place
  // lookup unchanged.
  controller->ShowWithTextId(EPlaceHolder::Energy, "Tooltips/Authority", std::string("slot"));
  h.RunFrames(3);
  EXPECT_EQ(View()._text->text(), "Authority: {0}") << "another key, no formatting";
  EXPECT_EQ(places->asked.back(), std::optional<std::string>("slot"));
}

// Both failures raise closed though nothing was shown, so a caller that waits for the close is not
// left waiting. The first stops at the missing row, the other two at the missing rectangle.
TEST_F(TooltipControllerTest, ARequestWithoutARowOrAPlaceLogsAndClosesAtOnce) {
  engine::LogCapture log;
  controller->Show(EPlaceHolder::BuyKiosk, std::nullopt);
  EXPECT_TRUE(log.Contains(LogType::Warning, "[TooltipController] No tooltip data for BuyKiosk"));
  EXPECT_EQ(closed, 1);
  controller->Show(EPlaceHolder::OpenTile, std::string("kiosk_3"));
  EXPECT_TRUE(log.Contains(LogType::Error, "[TooltipController] Placeholder rect is missing for target=OpenTile, "
                                           "placeId=kiosk_3"));
  controller->Show(EPlaceHolder::OpenTile, std::nullopt);
  EXPECT_TRUE(log.Contains(LogType::Error, "[TooltipController] Placeholder rect is missing for target=OpenTile, "
                                           "placeId=null"));
  EXPECT_EQ(closed, 3);
  EXPECT_FALSE(Up());
}

TEST_F(TooltipControllerTest, TheBubbleStandsBesideItsTargetAndInsideTheScreen) {
  // A 1000-unit square screen with a 100-unit target moved towards its edges.
  auto& screen = *engine::GameObject::CreateUI("Screen").rectTransform();
  screen.SetSizeDelta({1000, 1000});
  auto& probe = *engine::GameObject::CreateUI("Probe", &screen).rectTransform();
  probe.SetSizeDelta({100, 100});
  struct Case {
    engine::Vector2 position;
    ETooltipSide expected;
  };
  // Auto chooses the side away from the nearest edge. At (400, 0) the probe spans 350 to 450 on a
  // screen from -500 to 500, so 50 units are left on its right and 850 on its left, and the bubble
  // goes left. In the last case left and top tie, and left wins.
  const std::vector<Case> cases = {
      {{400, 0}, ETooltipSide::Left},
      {{-400, 0}, ETooltipSide::Right},
      {{0, 400}, ETooltipSide::Down},
      {{0, -400}, ETooltipSide::Top},
      // Right and top equally near: right wins the tie.
      {{400, 400}, ETooltipSide::Left},
      {{-400, 400}, ETooltipSide::Right},
  };
  for (const Case& c : cases) {
    probe.SetAnchoredPosition(c.position);
    EXPECT_EQ(TooltipController::ResolveSide(ETooltipSide::Auto, probe, screen), c.expected)
        << c.position.x << "," << c.position.y;
    // A side given explicitly is returned as it is, even at (0, 400), where the top has the least
    // room.
    EXPECT_EQ(TooltipController::ResolveSide(ETooltipSide::Top, probe, screen), ETooltipSide::Top);
  }

  // Anchored to the middle of the right edge, the target keeps its distance from that edge
  // whatever width the canvas has.
  engine::RectTransform& target = *places->target;
  // On the right of a target near the right edge, the bubble is pushed back inside by its overhang.
  target.SetAnchorMin({1, 0.5f});
  target.SetAnchorMax({1, 0.5f});
  target.SetAnchoredPosition({-100, 0});
  // Authority's row asks for Right, so the side is not changed to the roomier one and the bubble
  // has to be shifted instead.
  controller->Show(EPlaceHolder::Authority, std::nullopt);
  h.RunFrames(3);
  auto& area = *dynamic_cast<engine::RectTransform*>(View()._root->parent());
  // Corner 2 gives the right edge and corner 0 the left. The padding is in local units, so it is
  // multiplied by the area's scale before it is compared with world positions.
  const auto corners = View()._bg->rectTransform().GetWorldCorners();
  const auto areaCorners = area.GetWorldCorners();
  const float scale = area.lossyScale().x;
  EXPECT_NEAR(corners[2].x, areaCorners[2].x - View()._padding.x * scale, 0.5f);
  controller->Hide();
  // The next Show would be ignored if the hide were still running.
  h.RunFor(0.3);

  // A bubble wider than its area keeps its left edge at the area's left plus the padding.
  View()._root->SetSizeDelta({area.rect().width * 2, 160});
  controller->Show(EPlaceHolder::Authority, std::nullopt);
  h.RunFrames(3);
  // At twice the area's width both edges cannot fit, so the left one is held and the rest hangs
  // over on the right.
  const auto wide = View()._bg->rectTransform().GetWorldCorners();
  EXPECT_NEAR(wide[0].x, areaCorners[0].x + View()._padding.x * scale, 0.5f);
}

}  // namespace tooltip_tests
