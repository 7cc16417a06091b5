/*
 * Drives the rat race console commands end to end: a command line goes through a real console into
 * the cheats, which find the services in the container and change or print the stored races. The
 * fixture wires a real controller, storage and trackers to a fake calendar, so a test first marks
 * an event active and then initializes the controller to get a run. Answers are compared as exact
 * text, and effects are read back from the same storage the commands write to. The locator built
 * last decides which container the commands see.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "features/liveops/ratrace/RatRaceCheats.h"
#include "features/liveops/ratrace/RatRaceController.h"
#include "features/liveops/tests/RatRaceTestSupport.h"
#include "startup/foundation/GameConfigSO.h"

namespace rat_race_cheats_tests {

using rat_race_test_support::FakeCalendar;
using rat_race_test_support::RaceWorld;

// The real race services found through the locator, as a Dev build's console reaches them.
class RatRaceCheatsTest : public ::testing::Test {
 protected:
  // The services are bound before the locator is built over the container, and the cheats come
  // last because they register their commands on the console while they are constructed. The
  // controller is not initialized here, so a test can fill the calendar first.
  RatRaceCheatsTest() {
    controller = std::make_shared<RatRaceController>(world.storage, calendar, world.tables.events, world.stages,
                                                     world.personal, nullptr);
    container.Bind<IRatRaceStorage>().FromInstance(std::static_pointer_cast<IRatRaceStorage>(world.storage));
    container.Bind<IEventsCalendarController>().FromInstance(std::static_pointer_cast<IEventsCalendarController>(calendar));
    container.Bind<IRatRaceController>().FromInstance(std::static_pointer_cast<IRatRaceController>(controller));
    container.Bind<IRatRaceStageController>().FromInstance(std::static_pointer_cast<IRatRaceStageController>(world.stages));
    container.Bind<IRatRacePersonalProgressController>().FromInstance(
        std::static_pointer_cast<IRatRacePersonalProgressController>(world.personal));
    locator = std::make_unique<ServiceLocator>(container);
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = EBuildEnvironment::Dev;
    cheats = std::make_unique<RatRaceCheats>(console, config);
  }
  ~RatRaceCheatsTest() override { controller->Dispose(); }
  // Joins the answer lines with line breaks and adds none at the end, so a one-line answer
  // compares equal to a plain string.
  std::string Run(const std::string& line) {
    const auto result = console->Execute(line);
    std::string text;
    for (const std::string& answer : result.lines) text += (text.empty() ? "" : "\n") + answer;
    return text;
  }

  RaceWorld world;
  std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>();
  std::shared_ptr<RatRaceController> controller;
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<RatRaceCheats> cheats;
};

// The names are compared as a list, so the order of registration counts too. The Dev side comes
// from the fixture's config; the Prod side gets a console of its own, so the six commands already
// registered cannot hide the result.
TEST_F(RatRaceCheatsTest, OnlyADevOrStageBuildRegistersTheSixCommands) {
  std::vector<std::string> names;
  for (const auto& command : console->Commands())
    if (command.name != "help") names.push_back(command.name);
  EXPECT_EQ(names, (std::vector<std::string>{"rr_state", "rr_simulate_legacy_stuck", "rr_set_period", "rr_add_gp",
                                             "rr_start", "rr_info"}));
  auto prod = std::make_shared<GameConfigSO>();
  prod->BuildEnvironment = EBuildEnvironment::Prod;
  auto own = std::make_shared<engine::console::DebugConsole>();
  RatRaceCheats registering(own, prod);
  EXPECT_EQ(own->Commands().size(), 1u) << "only the console's own help";
}

// Adds 30 points with three runs stored: one in progress, one not started and one completed. The
// single amount goes to both the stage and the personal counter of the running race, and 30 stays
// below the 100 that would complete either.
TEST_F(RatRaceCheatsTest, GoalPointsReachOnlyRunningRacesAndStartResumesARunningOne) {
  calendar->active["race"] = "p1";
  controller->Initialize();
  EXPECT_EQ(Run("rr_start race"), "[RatRaceCheats] rr_start event=race status=InProgress");
  // The same answer twice shows that starting a running race keeps its status and reports no
  // error.
  EXPECT_EQ(Run("rr_start race"), "[RatRaceCheats] rr_start event=race status=InProgress");
  world.storage->CreateEvent("waiting");
  world.storage->CreateEvent("over");
  world.storage->SetStatus("over", ERatRaceStatus::Completed);

  Run("rr_add_gp 30");
  RatRaceInstance race, waiting, over;
  ASSERT_TRUE(world.storage->TryGetEvent("race", race));
  ASSERT_TRUE(world.storage->TryGetEvent("waiting", waiting));
  ASSERT_TRUE(world.storage->TryGetEvent("over", over));
  EXPECT_EQ(race.PlayerPoints, 30);
  EXPECT_EQ(race.PersonalPoints, 30);
  EXPECT_EQ(waiting.PlayerPoints + waiting.PersonalPoints + over.PlayerPoints + over.PersonalPoints, 0);

  EXPECT_EQ(Run("rr_start gone"), "[RatRaceCheats] rr_start: забега gone нет в сейве — сначала ec_emit gone started");
}

TEST_F(RatRaceCheatsTest, StateAndInfoPrintEveryStoredRace) {
  calendar->active["race"] = "p1";
  controller->Initialize();
  controller->StartOrResumeEvent("race");
  Run("rr_add_gp 30");
  // Written straight into the storage, so this run has no period, stage or milestone group. That
  // is why its info line shows an empty stage, place=- and milestone=#0, where the running race
  // shows track#0.
  world.storage->CreateEvent("old");
  world.storage->SetEndedWindowPending("old", true);

  // The command answers with the whole state after the change, so old already carries p0. PeriodId
  // is the stored value while ActivePeriod comes from the calendar, which does not list old and so
  // prints a dash. The rows do not follow the order of creation: old was stored after race.
  EXPECT_EQ(Run("rr_set_period old p0"),
            "[RatRaceCheats] state:\n"
            "  old: Status=NotStarted PeriodId='p0' ActivePeriod=- StagePoints=0 PersonalPoints=0 EndedWindowPending=true\n"
            "  race: Status=InProgress PeriodId='p1' ActivePeriod=p1 StagePoints=30 PersonalPoints=30 EndedWindowPending=false\n"
            "  PendingEndedWindow=[old]\n"
            "  CalendarActive=[race]");
  EXPECT_EQ(Run("rr_info"),
            "[RatRaceCheats] info events=2\n"
            "[RatRaceCheats] info event=old status=NotStarted stage= stage_points=0 place=- personal_points=0 milestone=#0 milestone_completed=0\n"
            "[RatRaceCheats] info event=race status=InProgress stage=s1 stage_points=30 place=1 personal_points=30 milestone=track#0 milestone_completed=0");

  // Leaves the run completed, with its period cleared and no ended window pending.
  Run("rr_simulate_legacy_stuck race");
  RatRaceInstance race;
  ASSERT_TRUE(world.storage->TryGetEvent("race", race));
  EXPECT_EQ(race.Status, ERatRaceStatus::Completed);
  EXPECT_EQ(race.PeriodId, "");
  EXPECT_FALSE(world.storage->IsEndedWindowPending("race"));
}

TEST_F(RatRaceCheatsTest, AMissingServiceOrRaceAnswersItsErrorAndChangesNothing) {
  engine::di::Container empty;
  // Nothing uses this object by name. Constructing it makes the commands look in the empty
  // container, although the fixture's own locator still exists. The cheats were built earlier, so
  // this also shows that services are looked up when a command runs.
  ServiceLocator bare(empty);
  engine::LogCapture log;
  EXPECT_EQ(Run("rr_add_gp 5"), "[RatRaceCheats] StageController, PersonalProgressController or Storage is null");
  EXPECT_EQ(Run("rr_state"), "[RatRaceCheats] Storage or Calendar is null");
  EXPECT_EQ(Run("rr_set_period race p9"), "[RatRaceCheats] No stored event 'race'");
  EXPECT_EQ(Run("rr_info"), "[RatRaceCheats] info events=0");
  // The error goes to the log as well as into the answer, so the capture has to exist before the
  // command runs.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceCheats] Storage or Calendar is null"));
}

}  // namespace rat_race_cheats_tests
