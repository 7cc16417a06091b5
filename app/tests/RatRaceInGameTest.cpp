#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRaceRewardController.h"
#include "playerdata/IEncryption.h"

namespace rat_race_in_game_test {

// The race over the shipped tables: "rat_race" runs in the endless "rr_main" period, 2 points a tile, its
// first stage "rr_s1" a race to 60 against four bots. The boot takes the welcome window, which would start
// the run, out of the popup queue; these launches start it through the controller.
class RatRaceInGameTest : public BootedGameRuns {
 protected:
  engine::Json SavedRun() const { return ReadSave("RatRaceModel")["EventsById"]["rat_race"]; }

  static void Run(const std::string& line) {
    const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
    ASSERT_TRUE(console->Execute(line).ok) << line;
  }
  // Sends the hero on with a console line and answers the tiles that raised a pass.
  int Move(testing_support::Harness& h, const std::string& line) {
    HeroBehaviour& hero = *Game::inst->hero;
    int passes = 0;
    MEvent::Subscribe<PlayEvent_PassTile>(this, [&](const PlayEvent_PassTile&) { ++passes; });
    std::int32_t steps = 0;
    HeroBehaviour::OnHeroStartedMoving.Subscribe(this, [&](std::int32_t count) { steps = count; });
    Run(line);
    EXPECT_TRUE(h.RunUntil([&] { return steps > 0 && hero.state == EHeroState::None; }, 60 * 60)) << line;
    HeroBehaviour::OnHeroStartedMoving.UnsubscribeAll(this);
    MEvent::Unsubscribe<PlayEvent_PassTile>(this);
    lastSteps = steps;
    return passes;
  }

  std::int32_t lastSteps = 0;
};

TEST_F(RatRaceInGameTest, ARunStartedByTheControllerScoresEveryPassedTileAndSurvivesARestart) {
  // A fresh start makes the run waiting, with its first stage's four bots stored disabled.
  {
    auto h = Boot(start);
    EXPECT_TRUE(Service<IRatRaceRewardController>()) << "the rewards resolve over the game's reward services";
    Quit(*h);
  }
  engine::Json run = SavedRun();
  EXPECT_EQ(run["Status"], "NotStarted");
  EXPECT_EQ(run["PeriodId"], "rr_main");
  EXPECT_EQ(run["CurrentStageId"], "rr_s1");
  EXPECT_EQ(run["PersonalMilestoneId"], "rr_personal");
  std::vector<std::string> botIds = run["BotIds"].get<std::vector<std::string>>();
  EXPECT_EQ(std::set<std::string>(botIds.begin(), botIds.end()),
            (std::set<std::string>{"rr_easy_0", "rr_easy_1", "rr_mid_0", "rr_mid_1"}));
  const engine::Json bots = ReadSave("BotsModel")["ActiveBotsById"];
  for (const std::string& id : botIds) {
    ASSERT_TRUE(bots.contains(id)) << id;
    EXPECT_EQ(bots[id]["IsEnabled"], false) << id;
    EXPECT_EQ(bots[id]["EventId"], "rat_race") << id;
  }

  // Started, the run counts 2 points a passed tile on the stage and on the personal track alike; the home
  // tile raises no pass and adds nothing.
  int passed = 0;
  {
    auto h = Boot(start);
    auto race = ServiceLocator::Instance()->Get<IRatRaceController>();
    ASSERT_TRUE(race);
    int started = 0;
    race->OnEventStarted().Subscribe([&](const std::string&) { ++started; });
    race->StartOrResumeEvent("rat_race");
    EXPECT_EQ(started, 1);
    passed += Move(*h, "map_goto -t Business");
    EXPECT_GT(passed, 0);
    EXPECT_EQ(passed, lastSteps);
    passed += Move(*h, "map_goto E1_01");
    const int acrossHome = Move(*h, "map_goto T1_02");
    EXPECT_EQ(acrossHome, lastSteps - 1) << "the home tile on the way raises no pass";
    passed += acrossHome;
    ASSERT_LT(2 * passed, 60) << "the stage is still open";
    Quit(*h);
  }
  run = SavedRun();
  EXPECT_EQ(run["Status"], "InProgress");
  EXPECT_EQ(run["PlayerPoints"], 2 * passed);
  EXPECT_EQ(run["PersonalPoints"], 2 * passed);
  const std::vector<std::string> standings = run["Leaderboard"].get<std::vector<std::string>>();
  ASSERT_FALSE(standings.empty());
  EXPECT_NE(std::find(standings.begin(), standings.end(), ""), standings.end()) << "the player is ranked";
  for (const std::string& id : standings)
    EXPECT_TRUE(id.empty() || std::find(botIds.begin(), botIds.end(), id) != botIds.end()) << id;
  EXPECT_EQ(std::set<std::string>(standings.begin(), standings.end()).size(), standings.size());

  int more = 0;
  // A restart resumes the run without starting it again and keeps its points; reaching 60 ends the stage,
  // while the personal track counts on.
  {
    auto h = Launch(start);
    std::shared_ptr<IRatRaceController> race;
    ASSERT_TRUE(h->PumpRealTime(
        [&] {
          auto* locator = ServiceLocator::Instance();
          race = locator ? locator->Get<IRatRaceController>() : nullptr;
          return race != nullptr;
        },
        120));
    int started = 0;
    int resumed = 0;
    race->OnEventStarted().Subscribe([&](const std::string&) { ++started; });
    race->OnEventResumed().Subscribe([&](const std::string&) { ++resumed; });
    ASSERT_TRUE(PumpUntilReady(*h));
    h->RunFrames(3);
    PutAwayHeroChoice(*h);
    TapThroughDialogues(*h);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(resumed, 1);
    more += Move(*h, "map_goto E1_01");
    more += Move(*h, "map_goto T1_02");
    more += Move(*h, "map_goto E1_01");
    ASSERT_GE(2 * (passed + more), 60);
    Quit(*h);
  }
  run = SavedRun();
  EXPECT_EQ(run["PlayerPoints"], 60) << "the stage stopped counting at its goal";
  EXPECT_EQ(run["PersonalPoints"], 2 * (passed + more));
}

// A rat race save naming a status the game does not know is reported as that model's corruption alone; the
// other saves, and the bad one itself, stay as they were.
TEST_F(RatRaceInGameTest, ASaveWithAnUnknownStatusFailsOnlyTheRatRaceModel) {
  {
    auto h = Boot(start);
    Quit(*h);
  }
  engine::Json race = ReadSave("RatRaceModel");
  race["EventsById"]["rat_race"]["Status"] = "Paused";
  engine::fs::WriteAllText(SaveFile("RatRaceModel"), saveCipher->Encrypt(race.dump()));
  const engine::Json calendar = ReadSave("EventsCalendarModel");
  const engine::Json bots = ReadSave("BotsModel");
  engine::LogCapture log;
  auto h = Boot(start);
  Quit(*h);
  EXPECT_TRUE(log.ContainsPart("Error converting value \"Paused\" to type 'ERatRaceStatus'. Path "
                               "'EventsById.rat_race.Status'."))
      << log.Dump();
  // No other model is listed as corrupt.
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[PlayerDataStorageController]: краш-луп предотвращён — загрузка завершена с "
                           "повреждёнными моделями: RatRaceModel"))
      << log.Dump();
  EXPECT_EQ(ReadSave("EventsCalendarModel"), calendar);
  EXPECT_EQ(ReadSave("BotsModel"), bots);
  EXPECT_EQ(ReadSave("RatRaceModel")["EventsById"]["rat_race"]["Status"], "Paused");
}

}  // namespace rat_race_in_game_test
