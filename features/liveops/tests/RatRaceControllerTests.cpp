/*
 * Checks how the race controller moves a run through its life: created and waiting, started,
 * completed, and finally removed by closing, cancelling or a new period. A launch loads a saved
 * model into the storage, builds the controller and logs its events as short lines; the test then
 * sets the calendar and calls Initialize, which settles the saved runs. Later steps come from
 * calendar events or direct calls, and the checks compare the order of the logged events, the
 * stored run and whether the two trackers are active. Tiles are worth 2 points each, which gives
 * the point totals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "features/liveops/ratrace/RatRaceController.h"
#include "features/liveops/tests/RatRaceTestSupport.h"

namespace rat_race_controller_tests {

using rat_race_test_support::EventLog;
using rat_race_test_support::FakeCalendar;
using rat_race_test_support::RaceWorld;
using rat_race_test_support::Tables;

// The controller over a saved model, launched with the calendar's active events; its eight events are
// logged by short name.
struct Launch {
  // The saved model goes into the storage before the controller exists, and without one the
  // storage stays as the world built it. Initialize is left to the test, because the calendar must
  // list its active events before the load is settled.
  explicit Launch(std::shared_ptr<RatRaceModel> saved = nullptr, Tables tables = Tables()) : world(std::move(tables)) {
    if (saved) world.storage->SetData(ModelObject::Of(saved));
    controller = std::make_shared<RatRaceController>(world.storage, calendar, world.tables.events, world.stages,
                                                     world.personal, nullptr);
    // The watches are attached before Initialize, so events raised while the saved runs settle are
    // logged too, in the order they are raised.
    events.Watch(controller->OnEventReadyToStart(), "ready");
    events.Watch(controller->OnEventStarted(), "started");
    events.Watch(controller->OnEventResumed(), "resumed");
    events.Watch(controller->OnStageCompleted(), "stage");
    events.Watch(controller->OnEventReadyToComplete(), "readyToComplete");
    events.Watch(controller->OnEndedWindowRequested(), "endedWindow");
    events.Watch(controller->OnEventCompleted(), "completed");
    events.Watch(controller->OnEventRemoved(), "removed");
  }
  ~Launch() { controller->Dispose(); }
  // Returns a snapshot, so it has to be called again after a step that changes the run. A missing
  // run is reported with EXPECT, since ASSERT cannot be used in a function that returns a value,
  // and the caller then gets a default instance.
  RatRaceInstance Run() {
    RatRaceInstance run;
    EXPECT_TRUE(world.storage->TryGetEvent("race", run));
    return run;
  }

  RaceWorld world;
  std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>();
  std::shared_ptr<RatRaceController> controller;
  EventLog events;
};

// Builds a model with the single run race at 30 points, below the stage goal, so that resuming it
// does not complete the stage. The pending mark is kept in a list beside the runs and not inside
// the run, which lets it outlast the run it was set for.
std::shared_ptr<RatRaceModel> Saved(ERatRaceStatus status, const std::string& periodId, bool pending = false) {
  auto model = std::make_shared<RatRaceModel>();
  RatRaceInstance& run = model->EventsById["race"];
  run.Status = status;
  run.PeriodId = periodId;
  run.PersonalMilestoneId = "track";
  run.CurrentStageId = "s1";
  run.PlayerPoints = 30;
  if (pending) model->PendingEndedWindowEventIds.push_back("race");
  return model;
}

// The outcome depends on the saved status, the saved period and the active period. An in-progress
// run resumes if the periods match, or adopts the active one if it has none; with p0 saved and p1
// active it is removed and a new run waits. With no active event, a run in progress becomes
// completed and owes its window, while one that never started is just removed.
TEST(RatRaceControllerTest, TheLoadSettlesEachSavedRunByTheCalendar) {
  struct Case {
    const char* name;
    std::shared_ptr<RatRaceModel> saved;
    const char* activePeriod;  // null: the event is not active
    std::vector<std::string> events;
    std::optional<ERatRaceStatus> status;  // none: no run afterwards
    const char* periodId;
    bool pending;
  };
  // In the case that is completed and active again, the old run is removed and closed, the new one
  // is announced, and the window still owed is requested last. A run that ended while closed has
  // its window requested twice, so a listener has to accept a repeated request for the same event.
  const std::vector<Case> cases{
      {"first start", nullptr, "p1", {"ready:race"}, ERatRaceStatus::NotStarted, "p1", false},
      {"same period resumed", Saved(ERatRaceStatus::InProgress, "p1"), "p1", {"resumed:race"},
       ERatRaceStatus::InProgress, "p1", false},
      {"ended while closed", Saved(ERatRaceStatus::InProgress, "p1"), nullptr,
       {"readyToComplete:race", "endedWindow:race", "endedWindow:race"}, ERatRaceStatus::Completed, "p1", true},
      {"never started and ended", Saved(ERatRaceStatus::NotStarted, "p1"), nullptr, {"removed:race"}, std::nullopt, "",
       false},
      {"completed, active again", Saved(ERatRaceStatus::Completed, "p1", true), "p2",
       {"removed:race", "completed:race", "ready:race", "endedWindow:race"}, ERatRaceStatus::NotStarted, "p2", true},
      {"completed, still owed", Saved(ERatRaceStatus::Completed, "p1"), nullptr,
       {"readyToComplete:race", "endedWindow:race"}, ERatRaceStatus::Completed, "p1", true},
      {"period adopted", Saved(ERatRaceStatus::InProgress, ""), "p1", {"resumed:race"}, ERatRaceStatus::InProgress,
       "p1", false},
      {"earlier period", Saved(ERatRaceStatus::InProgress, "p0"), "p1", {"removed:race", "completed:race", "ready:race"},
       ERatRaceStatus::NotStarted, "p1", false},
  };
  for (const Case& c : cases) {
    Launch launch(c.saved);
    // A null period leaves the calendar without an active event, which stands for a race that
    // ended between two sessions.
    if (c.activePeriod) launch.calendar->active["race"] = c.activePeriod;
    launch.controller->Initialize();
    EXPECT_EQ(launch.events.lines, c.events) << c.name;
    RatRaceInstance run;
    const bool exists = launch.world.storage->TryGetEvent("race", run);
    EXPECT_EQ(exists, c.status.has_value()) << c.name;
    if (exists) {
      EXPECT_EQ(run.Status, *c.status) << c.name;
      EXPECT_EQ(run.PeriodId, c.periodId) << c.name;
    }
    EXPECT_EQ(launch.world.storage->IsEndedWindowPending("race"), c.pending) << c.name;
    // Both trackers must run exactly when the settled run is in progress; a waiting or completed
    // run must not collect points.
    const bool running = exists && run.Status == ERatRaceStatus::InProgress;
    EXPECT_EQ(launch.world.stages->IsTracking("race"), running) << c.name;
    EXPECT_EQ(launch.world.personal->IsTracking("race"), running) << c.name;
  }
}

// The old run's ended window is still owed after a new period began; closing it leaves the new run alone.
TEST(RatRaceControllerTest, ClosingTheOldRunsWindowLeavesTheNewRunAlone) {
  // A completed p1 run with its window pending, followed by an active p2, gives a new waiting run
  // under the same event id with the old mark still set.
  Launch launch(Saved(ERatRaceStatus::Completed, "p1", true));
  launch.calendar->active["race"] = "p2";
  launch.controller->Initialize();
  // Drops the lines logged by the load, so the empty log at the end speaks for CompleteEvent
  // alone.
  launch.events.lines.clear();
  launch.controller->CompleteEvent("race");
  EXPECT_FALSE(launch.world.storage->IsEndedWindowPending("race"));
  EXPECT_EQ(launch.Run().Status, ERatRaceStatus::NotStarted);
  EXPECT_EQ(launch.Run().PeriodId, "p2");
  EXPECT_TRUE(launch.events.lines.empty());
}

TEST(RatRaceControllerTest, ANewRunWaitsWithItsTrackAndFirstStageAndStartsOnce) {
  Launch launch;
  launch.calendar->active["race"] = "p1";
  launch.controller->Initialize();
  RatRaceInstance run = launch.Run();
  EXPECT_EQ(run.CurrentStageId, "s1");
  EXPECT_EQ(run.PersonalMilestoneId, "track");
  // The bots are created together with the waiting run but stay disabled until it starts.
  EXPECT_EQ(run.BotIds.size(), 2u);
  EXPECT_FALSE(launch.world.bots->AnyEnabled());
  RaceWorld::PassTiles(3);
  EXPECT_EQ(launch.Run().PlayerPoints, 0) << "not started: nothing counts";

  launch.events.lines.clear();
  launch.controller->StartOrResumeEvent("race");
  launch.controller->StartOrResumeEvent("race");
  // The first call raises started and then resumed; the second finds the run in progress and
  // raises just resumed. A listener to resumed therefore hears about a fresh start too.
  EXPECT_EQ(launch.events.lines, (std::vector<std::string>{"started:race", "resumed:race", "resumed:race"}));
  EXPECT_TRUE(launch.world.bots->AnyEnabled());
  RaceWorld::PassTiles(3);
  // 3 tiles at 2 points give 6. The 3 tiles passed before the start are lost, and a second
  // subscription left by the repeated call would give 12.
  EXPECT_EQ(launch.Run().PlayerPoints, 6);
  EXPECT_EQ(launch.Run().PersonalPoints, 6) << "a resume renews the trackers, it does not double them";
}

TEST(RatRaceControllerTest, AResumedRunWhoseStageIsCompleteReportsTheStage) {
  auto saved = Saved(ERatRaceStatus::InProgress, "p1");
  // 100 points reach the goal of stage s1, so the resume finds nothing left to track there and
  // reports the stage instead. The personal track has its own counter, still at 0, and goes on.
  saved->EventsById["race"].PlayerPoints = 100;
  Launch launch(saved);
  launch.calendar->active["race"] = "p1";
  launch.controller->Initialize();
  EXPECT_EQ(launch.events.lines, (std::vector<std::string>{"resumed:race", "stage:race"}));
  EXPECT_FALSE(launch.world.stages->IsTracking("race"));
  EXPECT_TRUE(launch.world.personal->IsTracking("race"));
}

TEST(RatRaceControllerTest, ACancelledEventLosesItsRunWhateverItsStatus) {
  for (const ERatRaceStatus status : {ERatRaceStatus::NotStarted, ERatRaceStatus::InProgress, ERatRaceStatus::Completed}) {
    Launch launch;
    launch.calendar->active["race"] = "p1";
    launch.controller->Initialize();
    launch.controller->StartOrResumeEvent("race");
    // Taken before the cancellation, because the run that holds the bot ids is gone afterwards.
    const std::vector<std::string> bots = launch.Run().BotIds;
    // Writes the status behind the controller's back, so trackers and bots stay as the start left
    // them. Cancelling must therefore clean up without relying on the status.
    launch.world.storage->SetStatus("race", status);
    launch.events.lines.clear();
    launch.calendar->cancelled.Raise("race");
    EXPECT_FALSE(launch.world.storage->IsEventExists("race")) << engine::Enum::ToString(status);
    // A cancellation raises removed without completed, unlike a run that is closed or replaced by
    // a later period.
    EXPECT_EQ(launch.events.lines, (std::vector<std::string>{"removed:race"}));
    EXPECT_EQ(launch.world.bots->removed, bots);
    EXPECT_FALSE(launch.world.stages->IsTracking("race"));
    EXPECT_FALSE(launch.world.personal->IsTracking("race"));
  }
}

TEST(RatRaceControllerTest, TheCalendarsCompletionEndsTheRunAndCompleteEventClosesIt) {
  Launch launch;
  launch.calendar->active["race"] = "p1";
  launch.controller->Initialize();
  launch.controller->StartOrResumeEvent("race");
  launch.world.storage->SetEndedWindowPending("race", true);
  launch.events.lines.clear();
  // CompleteEvent clears the pending mark whatever the status here, but closes the run just when
  // it is completed. This first call meets a running race and the second, below, a completed one.
  launch.controller->CompleteEvent("race");
  EXPECT_FALSE(launch.world.storage->IsEndedWindowPending("race"));
  EXPECT_EQ(launch.Run().Status, ERatRaceStatus::InProgress) << "running: only the mark is cleared";
  EXPECT_TRUE(launch.events.lines.empty());

  launch.calendar->completed.Raise("race");
  EXPECT_EQ(launch.Run().Status, ERatRaceStatus::Completed);
  EXPECT_FALSE(launch.world.bots->AnyEnabled());
  RaceWorld::PassTiles(2);
  EXPECT_EQ(launch.Run().PlayerPoints, 0);
  launch.controller->CompleteEvent("race");
  EXPECT_FALSE(launch.world.storage->IsEventExists("race"));
  // The log was last cleared before the first CompleteEvent, so these four lines cover the
  // calendar's completion and the closing: two events from each.
  EXPECT_EQ(launch.events.lines, (std::vector<std::string>{"readyToComplete:race", "endedWindow:race", "removed:race",
                                                           "completed:race"}));
}

TEST(RatRaceControllerTest, ALaterRunOfTheSameEventCountsOnlyItsOwnPoints) {
  Launch launch;
  launch.calendar->active["race"] = "p1";
  launch.controller->Initialize();
  launch.controller->StartOrResumeEvent("race");
  RaceWorld::PassTiles(4);
  launch.calendar->cancelled.Raise("race");
  // The calendar must already show p2 when it raises started, since the new run takes its period
  // from there.
  launch.calendar->active["race"] = "p2";
  launch.calendar->started.Raise("race");
  launch.controller->StartOrResumeEvent("race");
  RaceWorld::PassTiles(1);
  EXPECT_EQ(launch.Run().PeriodId, "p2");
  // One tile gives 2 points. The 8 points of the cancelled run would make it 10 if carried over,
  // and a tracker left from that run would make it 4.
  EXPECT_EQ(launch.Run().PlayerPoints, 2);
  EXPECT_EQ(launch.Run().PersonalPoints, 2);
}

TEST(RatRaceControllerTest, ASingleMilestoneStopsCountingAtItsGoal) {
  // Puts the event on the group solo, whose one milestone has a goal of 30. With no further
  // milestone to carry points into, the count stops there: 15 tiles give exactly 30, and 2 more
  // lift just the stage counter, to 34.
  Launch launch(nullptr, Tables(R"([{"EventId": "race", "GoalProgress": "PassTile 2", "StageIdDefault": "s1",
                                     "PersonalMilestonesId": "solo"}])"));
  launch.calendar->active["race"] = "p1";
  launch.controller->Initialize();
  launch.controller->StartOrResumeEvent("race");
  RaceWorld::PassTiles(15);
  EXPECT_EQ(launch.Run().PersonalPoints, 30);
  EXPECT_FALSE(launch.world.personal->IsTracking("race"));
  RaceWorld::PassTiles(2);
  EXPECT_EQ(launch.Run().PersonalPoints, 30);
  EXPECT_EQ(launch.Run().PlayerPoints, 34) << "the stage goes on";
}

// A run that throws while it settles is logged and the next one still settles.
TEST(RatRaceControllerTest, ARunThatFailsToSettleDoesNotStopTheOthers) {
  auto saved = Saved(ERatRaceStatus::NotStarted, "p1");
  // A copy of a run that has not started. With no active event both runs take the removal path,
  // which raises the event the listener below throws on.
  saved->EventsById["alpha"] = saved->EventsById["race"];
  Launch launch(saved);
  // Subscribed before Initialize, because the removals happen inside it. The text of the exception
  // must end up in the logged error.
  launch.controller->OnEventRemoved().Subscribe([](const std::string& id) {
    if (id == "alpha") throw std::runtime_error("listener failed");
  });
  engine::LogCapture log;
  launch.controller->Initialize();
  EXPECT_TRUE(log.ContainsPart("[RatRaceController] The run of event 'alpha' could not be settled: listener failed"))
      << log.Dump();
  EXPECT_FALSE(launch.world.storage->IsEventExists("race"));
  EXPECT_EQ(launch.events.Count("removed:race"), 1u);
}

}  // namespace rat_race_controller_tests
