/*
 * Checks which analytics lines the race reports, by comparing the text recorded by a fake
 * dispatcher with exact expected strings. The fixture puts the calendar, player data and race
 * controller in place, Report attaches the handler, and StartRace runs the controller. A test then
 * drives points, stage events or the calendar and reads the dispatcher. Report comes before
 * StartRace, since a start that passes while the handler is not subscribed is not reported later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "features/liveops/ratrace/RatRaceAnalyticsEventSender.h"
#include "features/liveops/ratrace/RatRaceAnalyticsHandler.h"
#include "features/liveops/ratrace/RatRaceController.h"
#include "features/liveops/tests/RatRaceTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"

namespace rat_race_analytics_tests {

using rat_race_test_support::FakeCalendar;
using rat_race_test_support::RaceWorld;

// The 7, 2 and 1 repeat the values the fixture constructor writes to the common data, with MapNum
// taken from AreaNum, so both places change together.
constexpr const char* kCommon = "LevelProfile=7 MapNum=2 LapNum=1 Subscription=";

// A stage service that only raises its events and never places the player.
class UnplacedStage final : public IRatRaceStageController {
 public:
  engine::Event<const std::string&>& OnStageProgressChanged() override { return progress; }
  engine::Event<const std::string&>& OnStageCompleted() override { return completed; }
  engine::Event<const std::string&>& OnStageRestarted() override { return restarted; }
  void CreateStage(const std::string&, const std::string&) override {}
  void StartStageTracking(const std::string&) override {}
  void StopStageTracking(const std::string&) override {}
  void ClearCurrentStage(const std::string&) override {}
  bool IsStageCompleted(const std::string&) override { return false; }
  void AdvanceStage(const std::string&) override {}
  std::optional<std::int32_t> GetBotPlace(const std::string&, const std::string&) override { return std::nullopt; }
  // This missing place is what ends up as Place=0 in the finish line, distinct from a winner's
  // Place=1.
  std::optional<std::int32_t> GetPlayerPlace(const std::string&) override { return std::nullopt; }
  engine::Event<const std::string&> progress, completed, restarted;
};

// The real race over the test tables, its period "p1" starting on 2 March 2026, reported through the real
// sender to a recording dispatcher once the game is ready.
class RatRaceAnalyticsTest : public ::testing::Test {
 protected:
  RatRaceAnalyticsTest() {
    scope.common->data.PlayerLevel = 7;
    scope.common->data.AreaNum = 2;
    scope.common->data.LapNum = 1;
    calendar->active["race"] = "p1";
    // The period starts at 10:00 UTC, but the expected lines carry only the date, as
    // EventStart=2026-03-02.
    calendar->starts["race"] = engine::DateTime(2026, 3, 2, 10, 0, 0, 0, engine::DateTimeKind::Utc);
    controller = std::make_shared<RatRaceController>(world.storage, calendar, world.tables.events, world.stages,
                                                     world.personal, nullptr);
  }
  ~RatRaceAnalyticsTest() override {
    // The handler exists only once a test has called Report, and it goes before the controller it
    // was built on.
    if (handler) handler->Dispose();
    controller->Dispose();
  }
  void Report(std::shared_ptr<IRatRaceStageController> stage = nullptr) {
    // A default argument cannot name a member, so null stands for the world's own stage service.
    if (!stage) stage = world.stages;
    handler = std::make_shared<RatRaceAnalyticsHandler>(
        dispatcher, loadState, std::make_shared<RatRaceAnalyticsEventSender>(dispatcher), controller, stage, stage,
        world.personal, world.storage, calendar);
    handler->Initialize();
    // The handler subscribes as frames run with the load state ready, so events raised before this
    // would be missed.
    h.RunFrames(2);
  }
  void StartRace() {
    controller->Initialize();
    controller->StartOrResumeEvent("race");
  }
  // Line("CompetitionEventFinish", "") gives the name, the common fields and EventId=race; any
  // rest must bring its own leading space.
  static std::string Line(const std::string& name, const std::string& rest) {
    return name + " " + kCommon + " EventId=race" + rest;
  }

  testing_support::Harness h;
  testing_support::AnalyticsCommonDataScope scope;
  RaceWorld world;
  std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>();
  std::shared_ptr<RatRaceController> controller;
  std::shared_ptr<testing_support::RecordingAnalyticsDispatcher> dispatcher =
      std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  std::shared_ptr<testing_support::SwitchableGameLoadState> loadState =
      std::make_shared<testing_support::SwitchableGameLoadState>(true);
  std::shared_ptr<RatRaceAnalyticsHandler> handler;
};

TEST_F(RatRaceAnalyticsTest, AStartReportsTheRaceAndItsStageRunThenStagesAndMilestonesAsTheyEnd) {
  Report();
  StartRace();
  EXPECT_EQ(dispatcher->events,
            (std::vector<std::string>{Line("CompetitionEventStart", " EventStart=2026-03-02"),
                                      Line("CompetitionStageRun", " Type=s1 EventStart=2026-03-02")}));

  // 360 points pass the first milestone (100) and, carried over at its claim, the second (250).
  dispatcher->events.clear();
  world.personal->OnPointsEarned("race", 360);
  // Claiming takes 100 from the 360 points, and the 260 left already cover the second milestone's
  // 250, so Milestone=1 completes without new points.
  controller->AdvancePersonalMilestone("race");
  world.stages->OnPlayerPointsEarned("race", 100);
  EXPECT_EQ(dispatcher->events,
            (std::vector<std::string>{Line("CompetitionPersonal", " MechanicName=complete Milestone=0 EventStart=2026-03-02"),
                                      Line("CompetitionPersonal", " MechanicName=complete Milestone=1 EventStart=2026-03-02"),
                                      Line("CompetitionStageFinish", " Type=s1 Place=1 EventStart=2026-03-02")}));

  // The period ends; the race is closed from its window afterwards.
  dispatcher->events.clear();
  calendar->completed.Raise("race");
  calendar->active.erase("race");
  controller->CompleteEvent("race");
  // Signal, expiry and closing together give a single finish line, and it has no EventStart.
  EXPECT_EQ(dispatcher->events, (std::vector<std::string>{Line("CompetitionEventFinish", "")}));
}

TEST_F(RatRaceAnalyticsTest, AStageFinishWithoutAPlaceReportsPlaceZero) {
  auto stage = std::make_shared<UnplacedStage>();
  Report(stage);
  // The run is created directly because the controller is not started here, so no start lines
  // precede the finish.
  world.CreateRun();
  stage->completed.Raise("race");
  EXPECT_EQ(dispatcher->events,
            (std::vector<std::string>{Line("CompetitionStageFinish", " Type=s1 Place=0 EventStart=2026-03-02")}));
}

TEST_F(RatRaceAnalyticsTest, NothingIsReportedBeforeTheGameIsReady) {
  // Cleared before Report, whose two frames would otherwise subscribe the handler.
  loadState->ready = false;
  Report();
  StartRace();
  h.RunFrames(3);
  EXPECT_TRUE(dispatcher->events.empty());
  loadState->ready = true;
  h.RunFrames(2);
  ASSERT_TRUE(handler->IsSubscribed());
  world.stages->OnPlayerPointsEarned("race", 100);
  // The one event is the stage finish; the earlier race start is not replayed.
  EXPECT_EQ(dispatcher->events.size(), 1u);
}

}  // namespace rat_race_analytics_tests
