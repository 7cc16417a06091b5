#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/liveops/ratrace/RatRaceAutoShow.h"
#include "features/liveops/ratrace/RatRacePlaceHolderDataProvider.h"
#include "features/liveops/ratrace/RatRaceTooltipController.h"
#include "features/liveops/ratrace/RatRaceWelcomeWindowController.h"
#include "features/liveops/ratrace/RatRaceWidgetController.h"
#include "features/liveops/ratrace/RatRaceWindowTutorialCoordinator.h"
#include "features/liveops/ratrace/ui/RatRaceWelcomeWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceWidgetView.h"
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"
#include "features/liveops/tests/RatRaceTestSupport.h"
#include "features/liveops/tests/RatRaceUiTestSupport.h"
#include "tests/support/Harness.h"

namespace rat_race_auto_show_tests {

using namespace rat_race_test_support;
using namespace rat_race_ui_test_support;

// Windows that answer each show with what the test scripted, recording the shows.
class ScriptedWelcome final : public IRatRaceWelcomeWindowController {
 public:
  engine::Task<bool> ShowWelcomeAsync(const std::string& eventId) override { return Answer("welcome:" + eventId); }
  engine::Task<bool> ShowCompletionAsync(const std::string& eventId) override { return Answer("ended:" + eventId); }
  engine::Task<bool> Answer(const std::string& line) {
    shows->push_back(line);
    return engine::Task<bool>::FromResult(answer);
  }
  bool answer = true;
  std::shared_ptr<std::vector<std::string>> shows = std::make_shared<std::vector<std::string>>();
};

class ScriptedWindow final : public IRatRaceWindowController {
 public:
  engine::Event<const std::string&>& OnWindowClosed() override { return closed; }
  engine::Event<const std::string&>& OnWindowShown() override { return shown; }
  void Show(const std::string& eventId) override { shows->push_back("show:" + eventId); }
  void Hide() override { shows->push_back("hide"); }
  engine::Task<bool> ShowAsync(const std::string& eventId) override {
    shows->push_back("restarted:" + eventId);
    return engine::Task<bool>::FromResult(true);
  }
  engine::Task<bool> ShowStageCompletionAsync(const std::string& eventId) override {
    shows->push_back("finish:" + eventId);
    return engine::Task<bool>::FromResult(true);
  }
  engine::Event<const std::string&> closed;
  engine::Event<const std::string&> shown;
  std::shared_ptr<std::vector<std::string>> shows = std::make_shared<std::vector<std::string>>();
};

class RatRaceAutoShowTest : public ::testing::Test {
 protected:
  RatRaceAutoShowTest() {
    h.Boot();
    world.CreateRun();
    calendar->active["race"] = "p1";
    window->shows = welcome->shows;
    autoShow = std::make_shared<RatRaceAutoShow>(race, world.stages, welcome, window, world.storage, calendar);
    autoShow->OnBecameAvailable().Subscribe([this](const std::string& type) { signals.push_back("available:" + type); });
    autoShow->OnFeatureAutoShowRequested().Subscribe([this](const std::string& type) { signals.push_back("request:" + type); });
  }
  ~RatRaceAutoShowTest() override { autoShow->Dispose(); }
  std::optional<bool> Serve(const std::string& type) {
    autoShow->SetType(type);
    engine::Task<bool> show = autoShow->ShowAutoAsync();
    if (!show.IsCompleted()) return std::nullopt;
    return show.Result();
  }

  testing_support::Harness h;
  RaceWorld world;
  std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>();
  std::shared_ptr<FakeRace> race = std::make_shared<FakeRace>();
  std::shared_ptr<ScriptedWelcome> welcome = std::make_shared<ScriptedWelcome>();
  std::shared_ptr<ScriptedWindow> window = std::make_shared<ScriptedWindow>();
  std::shared_ptr<RatRaceAutoShow> autoShow;
  std::vector<std::string> signals;
};

// Each kind is signalled its own way and opens its own window after its own check: a finish line opens
// after the period ended, a welcome or a restart does not, an ended window only while its mark is pending.
TEST_F(RatRaceAutoShowTest, EachTypeOpensItsWindowAfterItsCheck) {
  race->readyToStart.Raise("race");
  race->stageCompleted.Raise("race");
  race->endedWindow.Raise("race");
  world.stages->OnStageRestarted().Raise("race");
  EXPECT_EQ(signals, (std::vector<std::string>{"available:event_welcome_window", "request:event_finish_line_reached",
                                               "request:event_is_ended", "request:event_race_restarted"}));
  struct Case {
    const char* type;
    bool periodActive;
    bool endedPending;
    bool expected;
    const char* show;
  };
  const std::vector<Case> cases{
      {RatRaceAutoShow::TypeWelcomeWindow, false, false, false, nullptr},
      {RatRaceAutoShow::TypeWelcomeWindow, true, false, true, "welcome:race"},
      {RatRaceAutoShow::TypeFinishLine, false, false, true, "finish:race"},
      {RatRaceAutoShow::TypeEnded, true, false, false, nullptr},
      {RatRaceAutoShow::TypeEnded, true, true, true, "ended:race"},
      {RatRaceAutoShow::TypeRaceRestarted, false, false, false, nullptr},
      {RatRaceAutoShow::TypeRaceRestarted, true, false, true, "restarted:race"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.periodActive ? " active" : " ended"));
    if (c.periodActive)
      calendar->active["race"] = "p1";
    else
      calendar->active.clear();
    world.storage->SetEndedWindowPending("race", c.endedPending);
    // Each case re-signals, as the controller does at the next start.
    if (std::string(c.type) == RatRaceAutoShow::TypeWelcomeWindow) race->readyToStart.Raise("race");
    if (std::string(c.type) == RatRaceAutoShow::TypeFinishLine) race->stageCompleted.Raise("race");
    if (std::string(c.type) == RatRaceAutoShow::TypeEnded) race->endedWindow.Raise("race");
    if (std::string(c.type) == RatRaceAutoShow::TypeRaceRestarted) world.stages->OnStageRestarted().Raise("race");
    welcome->shows->clear();
    EXPECT_EQ(Serve(c.type), std::optional<bool>(c.expected));
    EXPECT_EQ(*welcome->shows, c.show ? std::vector<std::string>{c.show} : std::vector<std::string>{});
  }
  EXPECT_EQ(Serve("something_else"), std::optional<bool>(false));
}

// A row without a type serves the type set last, and answers false before any was set.
TEST_F(RatRaceAutoShowTest, AnEmptyTypedRowServesTheLastTypeSet) {
  race->readyToStart.Raise("race");
  engine::Task<bool> none = autoShow->ShowAutoAsync();
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_FALSE(none.Result());
  autoShow->SetType(RatRaceAutoShow::TypeWelcomeWindow);
  race->readyToStart.Raise("race");
  engine::Task<bool> again = autoShow->ShowAutoAsync();
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_TRUE(again.Result());
  EXPECT_EQ(*welcome->shows, std::vector<std::string>{"welcome:race"});
}

// Two races ready before the queue shows: both wait, the older is shown first and the queue is signalled
// again for the other; an unshown welcome (the view offline) waits for the next signal.
TEST_F(RatRaceAutoShowTest, TwoRacesReadyBeforeTheShowAreBothServedOldestFirst) {
  world.storage->CreateEvent("sprint");
  calendar->active["sprint"] = "p2";
  race->readyToStart.Raise("race");
  race->readyToStart.Raise("sprint");
  signals.clear();
  EXPECT_EQ(Serve(RatRaceAutoShow::TypeWelcomeWindow), std::optional<bool>(true));
  EXPECT_EQ(signals, std::vector<std::string>{"available:event_welcome_window"}) << "the second race still waits";
  EXPECT_EQ(Serve(RatRaceAutoShow::TypeWelcomeWindow), std::optional<bool>(true));
  EXPECT_EQ(*welcome->shows, (std::vector<std::string>{"welcome:race", "welcome:sprint"}));
  EXPECT_EQ(signals.size(), 1u) << "none is left to signal";

  welcome->answer = false;
  race->readyToStart.Raise("race");
  EXPECT_EQ(Serve(RatRaceAutoShow::TypeWelcomeWindow), std::optional<bool>(false));
  EXPECT_EQ(autoShow->Waiting(RatRaceAutoShow::TypeWelcomeWindow), std::deque<std::string>{"race"});
}

class RecordedTooltips final : public IRatRaceTooltipController {
 public:
  void ShowHardWelcome() override { shown.push_back("Hard1"); }
  void ShowHardMain1() override { shown.push_back("Hard2"); }
  void ShowHardMain2() override { shown.push_back("Hard3"); }
  void ShowSoftMilestoneComplete() override { shown.push_back("Soft1"); }
  void ShowSoftStageRestarted() override { shown.push_back("Soft2"); }
  std::vector<std::string> shown;
};

class RatRaceWelcomeTest : public ::testing::Test {
 protected:
  RatRaceWelcomeTest() {
    h.Boot();
    world.CreateRun();
    calendar->active["race"] = "p1";
    calendar->ends["race"] = engine::DateTime(2027, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    controller = std::make_shared<RatRaceWelcomeWindowController>(world.storage, tooltips, calendar, race, info, views,
                                                                  EventInfoWindowData{"RatRace/howto"});
  }
  ~RatRaceWelcomeTest() override { controller->Dispose(); }
  RatRaceWelcomeWindowView& View() { return *views->Made().WelcomeWindow(); }

  testing_support::Harness h;
  LocatedViewServices services;
  RaceWorld world;
  std::shared_ptr<RecordedTooltips> tooltips = std::make_shared<RecordedTooltips>();
  std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>();
  std::shared_ptr<FakeRace> race = std::make_shared<FakeRace>();
  std::shared_ptr<FakeEventInfo> info = std::make_shared<FakeEventInfo>();
  std::shared_ptr<RootViews> views = std::make_shared<RootViews>();
  std::shared_ptr<RatRaceWelcomeWindowController> controller;
};

// Before the hard tutorial the welcome has no close button and a dead info button, and points its tooltip
// 0.1 s later; the race starts as the window appears; continue hides it and answers true.
TEST_F(RatRaceWelcomeTest, TheWelcomeStartsTheRaceAsItOpensAndWaitsForContinue) {
  engine::Task<bool> welcome = controller->ShowWelcomeAsync("race");
  EXPECT_TRUE(View().IsShowing());
  EXPECT_EQ(*race->log, std::vector<std::string>{"start:race"});
  EXPECT_FALSE(View()._buttonClose->gameObject().activeSelf());
  EXPECT_FALSE(View()._showInfoButton->interactable());
  EXPECT_TRUE(View()._containerTimerUntilFinish->activeSelf());
  EXPECT_EQ(View()._buttonStartText->text(), View()._buttonTextKeyWelcome);
  EXPECT_TRUE(tooltips->shown.empty());
  h.RunFor(0.15);
  EXPECT_EQ(tooltips->shown, std::vector<std::string>{"Hard1"});
  EXPECT_FALSE(welcome.IsCompleted());
  View()._buttonStart->onClick.Invoke();
  ASSERT_TRUE(welcome.IsCompleted());
  EXPECT_TRUE(welcome.Result());
  EXPECT_FALSE(View().IsShowing());
}

// Close acts as continue; the completion that follows completes the race at once and keeps the close button
// as the welcome left it, without a timer.
TEST_F(RatRaceWelcomeTest, CloseActsAsContinueAndTheCompletionClosesTheRace) {
  engine::Task<bool> welcome = controller->ShowWelcomeAsync("race");
  View()._buttonClose->onClick.Invoke();
  ASSERT_TRUE(welcome.IsCompleted());
  EXPECT_TRUE(welcome.Result());
  engine::Task<bool> completion = controller->ShowCompletionAsync("race");
  EXPECT_EQ(*race->log, (std::vector<std::string>{"start:race", "complete:race"}));
  EXPECT_TRUE(View().IsShowing());
  EXPECT_FALSE(View()._buttonClose->gameObject().activeSelf());
  EXPECT_FALSE(View()._containerTimerUntilRestart->activeSelf());
  EXPECT_EQ(View()._descriptionText->text(), View()._descriptionKeyDone);
  View()._buttonStart->onClick.Invoke();
  EXPECT_TRUE(completion.Result());
  h.RunFor(0.2);
  EXPECT_EQ(tooltips->shown, std::vector<std::string>{"Hard1"});
}

// Offline the welcome answers false with its warning; a load that fails is logged and dropped as well, so a
// later show loads again and opens.
TEST_F(RatRaceWelcomeTest, AnUnavailableOrFailingViewIsRetriedOnTheNextShow) {
  engine::LogCapture log;
  views->offline = true;
  EXPECT_FALSE(controller->ShowWelcomeAsync("race").Result());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "RatRaceWelcomeWindowController: welcome view unavailable (offline?), event 'race' postponed."))
      << log.Dump();
  views->offline = false;
  views->fails = true;
  EXPECT_FALSE(controller->ShowCompletionAsync("race").Result());
  EXPECT_TRUE(log.ContainsPart("[RatRaceWelcomeWindowController] The rat race view failed to load: ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("RatRaceWelcomeWindowController: completion view unavailable (offline?), event 'race' postponed."));
  EXPECT_TRUE(race->log->empty());
  views->fails = false;
  engine::Task<bool> welcome = controller->ShowWelcomeAsync("race");
  EXPECT_TRUE(View().IsShowing());
  EXPECT_EQ(views->requests, 3);
  world.storage->SetHardTutorialCompleted(true);
  View()._showInfoButton->onClick.Invoke();
  EXPECT_EQ(info->shown, std::vector<std::string>{"RatRace/howto"});
}

class RatRaceTutorialTest : public ::testing::Test {
 protected:
  RatRaceTutorialTest() {
    h.Boot();
    world.CreateRun();
    Relaunch();
  }
  ~RatRaceTutorialTest() override { coordinator->Dispose(); }
  void Relaunch() {
    if (coordinator) coordinator->Dispose();
    coordinator = std::make_shared<RatRaceWindowTutorialCoordinator>(window, race, world.stages, tooltips,
                                                                     world.storage, world.personal, views);
    coordinator->Initialize();
  }
  RatRaceWindowView& Window() { return *views->Made().MainWindow(); }
  void Shown() {
    Window().gameObject().SetActive(true);
    window->shown.Raise("race");
  }
  void Closed() {
    Window().gameObject().SetActive(false);
    window->closed.Raise("race");
  }

  testing_support::Harness h;
  LocatedViewServices services;
  RaceWorld world;
  std::shared_ptr<ScriptedWindow> window = std::make_shared<ScriptedWindow>();
  std::shared_ptr<FakeRace> race = std::make_shared<FakeRace>();
  std::shared_ptr<RecordedTooltips> tooltips = std::make_shared<RecordedTooltips>();
  std::shared_ptr<RootViews> views = std::make_shared<RootViews>();
  std::shared_ptr<RatRaceWindowTutorialCoordinator> coordinator;
};

// The first showing points at the track at once and at the place rewards 6 s later, then gives the close and
// info buttons; a close in between stops nothing.
TEST_F(RatRaceTutorialTest, TheHardTutorialRunsItsTwoTooltipsSixSecondsApart) {
  Shown();
  EXPECT_EQ(tooltips->shown, std::vector<std::string>{"Hard2"});
  Window().SetCloseButtonVisible(false);
  Window().SetInfoButtonEnabled(false);
  Closed();
  h.RunFor(5.9);
  EXPECT_EQ(tooltips->shown.size(), 1u);
  EXPECT_FALSE(world.storage->IsHardTutorialCompleted());
  h.RunFor(0.2);
  EXPECT_EQ(tooltips->shown, (std::vector<std::string>{"Hard2", "Hard3"}));
  EXPECT_TRUE(world.storage->IsHardTutorialCompleted());
  EXPECT_TRUE(Window().closeButton->gameObject().activeSelf());
  EXPECT_TRUE(Window().showInfoButton->interactable());
}

// The milestone tip comes 6 s after a showing with its points collected, unless the window closes, info is
// pressed or a stage ends while the window is hidden; a cancelled tip is tried again at a later showing.
TEST_F(RatRaceTutorialTest, TheMilestoneTipWaitsSixSecondsAndIsCancelledByLeaving) {
  world.storage->SetHardTutorialCompleted(true);
  world.storage->SetPersonalProgress("race", 100);
  const std::vector<std::pair<const char*, std::function<void()>>> leaves{
      {"close", [this] { Closed(); }},
      {"info", [this] { Window().showInfoButton->onClick.Invoke(); }},
      {"stage completed while hidden", [this] {
         Window().gameObject().SetActive(false);
         race->stageCompleted.Raise("race");
       }}};
  for (const auto& [name, leave] : leaves) {
    SCOPED_TRACE(name);
    Shown();
    EXPECT_TRUE(coordinator->IsMilestoneTipPending());
    h.RunFor(3);
    leave();
    EXPECT_FALSE(coordinator->IsMilestoneTipPending());
    h.RunFor(4);
    EXPECT_TRUE(tooltips->shown.empty());
    EXPECT_FALSE(world.storage->IsSoftTutorialMilestoneCompleted());
  }
  Shown();
  h.RunFor(6.1);
  EXPECT_EQ(tooltips->shown, std::vector<std::string>{"Soft1"});
  EXPECT_TRUE(world.storage->IsSoftTutorialMilestoneCompleted());
  Shown();
  h.RunFor(6.1);
  EXPECT_EQ(tooltips->shown.size(), 1u) << "once per player";
}

// A stage restart of this launch gives the new-stage tip at the next showing, once; one from before a
// relaunch does not.
TEST_F(RatRaceTutorialTest, TheNewStageTipFollowsARestartOfThisLaunchOnly) {
  world.storage->SetHardTutorialCompleted(true);
  world.stages->OnStageRestarted().Raise("race");
  Relaunch();
  Shown();
  EXPECT_TRUE(tooltips->shown.empty()) << "the restart was before the relaunch";
  world.stages->OnStageRestarted().Raise("race");
  Shown();
  EXPECT_EQ(tooltips->shown, std::vector<std::string>{"Soft2"});
  EXPECT_TRUE(world.storage->IsSoftTutorialStageRestartCompleted());
  world.stages->OnStageRestarted().Raise("race");
  Shown();
  EXPECT_EQ(tooltips->shown.size(), 1u);
}

// A spot asked before the root was ever loaded answers none and starts the load; once loaded each spot is
// its window's anchor.
TEST_F(RatRaceTutorialTest, SpotsAreAnsweredOnceTheRootIsLoaded) {
  RatRacePlaceHolderDataProvider spots(views);
  engine::LogCapture log;
  views->offline = true;
  EXPECT_FALSE(spots.GetPlaceHolderData(EPlaceHolder::RatRaceSoft1, std::nullopt));
  EXPECT_EQ(views->requests, 1);
  EXPECT_TRUE(log.ContainsPart("RatRacePlaceHolderDataProvider")) << log.Dump();
  views->offline = false;
  EXPECT_FALSE(spots.GetPlaceHolderData(EPlaceHolder::RatRaceSoft1, std::nullopt)) << "this request starts the load";
  const std::vector<std::pair<EPlaceHolder, engine::RectTransform*>> anchors{
      {EPlaceHolder::RatRaceHard1, views->Made().WelcomeWindow()->HardTutorial1Anchor()},
      {EPlaceHolder::RatRaceHard2, Window().HardTutorial2Anchor()},
      {EPlaceHolder::RatRaceHard3, Window().HardTutorial3Anchor()},
      {EPlaceHolder::RatRaceSoft1, Window().SoftTutorialMilestoneAnchor()},
      {EPlaceHolder::RatRaceSoft2, Window().SoftTutorialStageRestartAnchor()}};
  for (const auto& [place, anchor] : anchors) {
    const std::optional<PlaceHolder> spot = spots.GetPlaceHolderData(place, std::nullopt);
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->ClickablePlace, place);
    EXPECT_EQ(spot->PlaceRect.get(), anchor);
  }
  EXPECT_FALSE(spots.GetPlaceHolderData(EPlaceHolder::RollDice, std::nullopt));
}

// Slots declared by the test; a place into an undeclared one is refused, as the slot service does.
class TestSlots final : public IWidgetSlotsController {
 public:
  bool TryPlace(const std::string& slotId, engine::Transform* view) override {
    if (!declared.count(slotId) || placed.count(slotId) || !view) return false;
    placed.insert(slotId);
    return true;
  }
  void SetActive(const std::string&, bool) override {}
  void Remove(const std::string& slotId) override {
    placed.erase(slotId);
    removed.push_back(slotId);
  }
  std::set<std::string> declared{"race"};
  std::set<std::string> placed;
  std::vector<std::string> removed;
};

class WidgetViews final : public IViewProvider {
 public:
  RatRaceWidgetView* widget = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    if (!widget) widget = engine::Instantiate(RatRaceViews::MakeWidget()).GetComponent<RatRaceWidgetView>();
    return engine::Task<engine::Component*>::FromResult(widget);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return widget; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

class OpenWhen final : public IRatRaceWindowShowCondition {
 public:
  bool CanShowWindow() override { return open; }
  bool open = true;
};

class RatRaceWidgetTest : public ::testing::Test {
 protected:
  RatRaceWidgetTest() {
    h.Boot();
    world.CreateRun();
    calendar->active["race"] = "p1";
    controller = std::make_shared<RatRaceWidgetController>(race, calendar, slots, window, world.personal, world.stages,
                                                           condition, views);
  }
  ~RatRaceWidgetTest() override { controller->Dispose(); }
  RatRaceWidgetView* Widget() { return controller->Widget("race"); }
  // The player ranks at `place` on the stored board, among the stage's bots.
  void Rank(std::optional<int> place) {
    std::vector<std::string> board = world.storage->GetStageBots("race");
    if (place) board.insert(board.begin() + (*place - 1), "");
    world.storage->SetLeaderboard("race", board);
    world.stages->OnStageProgressChanged().Raise("race");
  }
  bool Badge() { return Widget()->_notificationContainer->activeSelf(); }

  testing_support::Harness h;
  LocatedViewServices services;
  RaceWorld world;
  std::shared_ptr<FakeRace> race = std::make_shared<FakeRace>();
  std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>();
  std::shared_ptr<TestSlots> slots = std::make_shared<TestSlots>();
  std::shared_ptr<ScriptedWindow> window = std::make_shared<ScriptedWindow>();
  std::shared_ptr<OpenWhen> condition = std::make_shared<OpenWhen>();
  std::shared_ptr<WidgetViews> views = std::make_shared<WidgetViews>();
  std::shared_ptr<RatRaceWidgetController> controller;
};

// A new widget counts its place as seen and badges only a waiting reward; a changed place keeps the badge
// until the window opened from the widget closes; a tap the board refuses records nothing; no place hides
// the counter; a race ready to complete loses its widget.
TEST_F(RatRaceWidgetTest, TheBadgeShowsAWaitingRewardOrAPlaceNotSeenYet) {
  world.storage->SetLeaderboard("race", {""});
  race->resumed.Raise("race");
  ASSERT_TRUE(Widget());
  EXPECT_TRUE(slots->placed.count("race"));
  EXPECT_FALSE(Badge()) << "the place counts as seen";
  EXPECT_TRUE(Widget()->_counterContainer->activeSelf());
  EXPECT_EQ(Widget()->_counterText->text(), "1");

  Rank(2);
  EXPECT_TRUE(Badge());
  EXPECT_EQ(Widget()->_counterText->text(), "2");
  condition->open = false;
  Widget()->_button->onClick.Invoke();
  EXPECT_TRUE(window->shows->empty()) << "the hero is busy";
  window->closed.Raise("race");
  EXPECT_TRUE(Badge()) << "the refused tap recorded nothing";
  condition->open = true;
  Widget()->_button->onClick.Invoke();
  EXPECT_EQ(*window->shows, std::vector<std::string>{"show:race"});
  EXPECT_TRUE(Badge()) << "until the window closes";
  window->closed.Raise("race");
  EXPECT_FALSE(Badge());

  Rank(std::nullopt);
  EXPECT_FALSE(Widget()->_counterContainer->activeSelf());
  EXPECT_TRUE(Badge()) << "the seen place had a value";

  race->readyToComplete.Raise("race");
  EXPECT_FALSE(Widget());
  EXPECT_EQ(slots->removed, std::vector<std::string>{"race"});
}

// A widget created while a milestone reward waits shows the badge; a race without a declared slot gets no
// widget.
TEST_F(RatRaceWidgetTest, AWaitingRewardBadgesANewWidgetAndAnUndeclaredSlotGetsNone) {
  world.storage->SetPersonalProgress("race", 100);
  race->resumed.Raise("race");
  ASSERT_TRUE(Widget());
  EXPECT_TRUE(Badge());
  race->removed.Raise("race");
  EXPECT_FALSE(Widget());
  slots->declared.clear();
  race->resumed.Raise("race");
  EXPECT_FALSE(Widget());
}

}  // namespace rat_race_auto_show_tests
