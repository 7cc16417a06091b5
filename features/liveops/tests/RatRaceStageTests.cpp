/*
 * Checks how passed tiles turn into points, points into standings, and a finished stage into the
 * next one. A race test builds a RaceWorld, creates a run, starts stage tracking and then sends
 * tile events or sets bot points. The stage controller answers by writing the leaderboard, finish
 * order and stage id to the storage, where the assertions read them back. Tracking has to be
 * started before tiles count, and a completed stage stops it again. In the boards the player's own
 * entry is the empty id, while bots appear under ids such as "easy_0".
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "features/liveops/bots/BotsController.h"
#include "features/liveops/bots/BotsStorage.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "features/liveops/tests/RatRaceTestSupport.h"

namespace rat_race_stage_tests {

using rat_race_test_support::EventLog;
using rat_race_test_support::RaceWorld;
using rat_race_test_support::Tables;

// The goal type is matched without regard to case or outer blanks, and the number after it is the
// points per tile. A missing or zero number still gives a tracker, with 1 point and a warning. A
// blank goal gives no tracker and no message, while an unknown type gives no tracker and a
// warning.
TEST(RatRaceGoalTrackerTest, TheGoalStringGivesThePointsPerTile) {
  struct Case {
    const char* goal;
    std::optional<int> points;
    const char* warning;
  };
  RatRaceGoalTrackerFactory factory;
  for (const Case& c : std::vector<Case>{
           {"PassTile", 1, "[RatRaceGoalTrackerFactory] Invalid PassTile, using 1"},
           {"PassTile 3", 3, nullptr},
           {"passtile 4 ", 4, nullptr},
           {"PassTile 0", 1, "[RatRaceGoalTrackerFactory] Invalid PassTile 0, using 1"},
           {"", std::nullopt, nullptr},
           {"  ", std::nullopt, nullptr},
           {"WinFight 3", std::nullopt, "[RatRaceGoalTrackerFactory] Unsupported goal type: WinFight 3"}}) {
    // A new capture for each case keeps the count below free of messages from the earlier cases.
    engine::LogCapture log;
    const auto tracker = factory.Create("race", c.goal);
    if (!c.points) {
      EXPECT_EQ(tracker, nullptr) << c.goal;
    } else {
      const auto* passTile = dynamic_cast<const RatRaceGoalTrackerPassTile*>(tracker.get());
      ASSERT_NE(passTile, nullptr) << c.goal;
      EXPECT_EQ(passTile->PointsPerTile(), *c.points) << c.goal;
    }
    EXPECT_EQ(log.Size(), c.warning ? 1u : 0u) << c.goal << log.Dump();
    if (c.warning) {
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning)) << log.Dump();
    }
  }
}

// The world's goal is "PassTile 2", so 7 tiles give 7 * 2 = 14 points. The stage and the personal
// track each add them to their own total, so neither takes points away from the other.
TEST(RatRaceGoalTrackerTest, EveryPassedTileFeedsBothTrackersUntilDisposed) {
  RaceWorld world;
  world.CreateRun();
  world.stages->StartStageTracking("race");
  world.personal->StartTracking("race");
  RaceWorld::PassTiles(7);
  EXPECT_EQ(world.storage->GetStagePlayerPoints("race"), 14);
  EXPECT_EQ(world.storage->GetPersonalProgress("race"), 14);

  RatRaceGoalTrackerFactory factory;
  // A third tracker, made apart from the world's two, with its own rate: one tile earns 3. The two
  // tiles after Dispose would bring it to 9 if it were still listening.
  const auto tracker = factory.Create("race", "PassTile 3");
  int earned = 0;
  tracker->OnPointsEarned().Subscribe([&](const std::string& id, std::int32_t points) {
    EXPECT_EQ(id, "race");
    earned += points;
  });
  RaceWorld::PassTiles(1);
  EXPECT_EQ(earned, 3);
  tracker->Dispose();
  RaceWorld::PassTiles(2);
  EXPECT_EQ(earned, 3);
}

TEST(RatRaceStageTest, CreatingAStageMakesItsBotsDisabledAndStartsAtZero) {
  RaceWorld world;
  world.CreateRun();
  const std::vector<std::string> bots = world.storage->GetStageBots("race");
  ASSERT_EQ(bots.size(), 2u);
  // Compared as sets, so the check does not depend on the order in which the stage created its
  // bots.
  EXPECT_EQ(std::set<std::string>(bots.begin(), bots.end()), (std::set<std::string>{"easy_0", "mid_0"}));
  EXPECT_FALSE(world.bots->AnyEnabled());
  // The 2 in "PassTile 2" is the player's points per tile and must not leak into the bots' step,
  // which is read only after a colon.
  EXPECT_EQ(world.bots->steps, (std::vector<std::int32_t>{1, 1})) << "no ':' in the goal string: step 1";
  world.stages->StartStageTracking("race");
  EXPECT_TRUE(world.bots->enabled["easy_0"] && world.bots->enabled["mid_0"]);
  world.stages->StopStageTracking("race");
  EXPECT_FALSE(world.bots->AnyEnabled());
  EXPECT_FALSE(world.stages->IsTracking("race"));
}

// Without a colon the step is 1 and nothing is logged, because such a goal is valid. Blanks around
// the number are ignored, so ": 5 " gives 5. Text after the colon that is not a number also gives
// 1, but with an error.
TEST(RatRaceStageTest, TheBotsStepIsTheNumberAfterAColon) {
  engine::LogCapture log;
  EXPECT_EQ(RatRaceStageController::BotProgressStep("PassTile 2"), 1);
  EXPECT_EQ(RatRaceStageController::BotProgressStep("PassTile: 5 "), 5);
  EXPECT_EQ(log.Size(), 0u);
  EXPECT_EQ(RatRaceStageController::BotProgressStep("PassTile:x"), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceStageController] Wrong goal progress value PassTile:x, using 1"));
}

// 30 points a tile, so that one tile takes the player from below the goal of 100 to well past it.
const char* kBigTiles =
    R"([{"EventId": "race", "GoalProgress": "PassTile 30", "StageIdDefault": "s1", "PersonalMilestonesId": "track"}])";

// The standings over bots whose points the test sets; the player's points come from passed tiles.
struct StandingsFixture : ::testing::Test {
  // Only the events table is replaced. The default stage s1 stays, with a goal of 100 and one bot
  // each from the groups easy and mid.
  StandingsFixture() : world(Tables(kBigTiles)) {
    world.CreateRun();
    world.stages->StartStageTracking("race");
    // Watching begins after the start of tracking, so the counts cover only what a test itself
    // causes.
    changes.Watch(world.stages->OnStageProgressChanged(), "progress");
    changes.Watch(world.stages->OnStageCompleted(), "completed");
  }
  // Bot points set in the fake change nothing until a recalculation reads them. Raising the batch
  // event triggers one without the player moving.
  void Batch() { world.bots->batch.Raise(); }
  // The player at `points` after one more tile.
  void PlayerReaches(std::int32_t points) {
    // Stores 30 less than wanted and lets a real tile add the rest, so the points take the
    // tracker's path through the controller. For 120 it stores 90 and the tile adds 30. This needs
    // a running tracker: once the stage is complete the tile would add nothing.
    world.storage->SetStagePlayerPoints("race", points - 30);
    RaceWorld::PassTiles(1);
  }
  std::vector<std::string> Board() { return world.storage->GetLeaderboard("race"); }
  RaceWorld world;
  EventLog changes;
};

// A place exists only for a racer with points. After the first batch mid_0 has 30 while the player
// and easy_0 have 0, so the board holds one entry. The player's tile then makes it 30 against 30,
// and the tie goes to the player.
TEST_F(StandingsFixture, OnEqualPointsThePlayerRanksFirstAndZeroPointsAreUnranked) {
  EXPECT_EQ(world.stages->GetPlayerPlace("race"), std::nullopt);
  world.bots->points["mid_0"] = 30;
  Batch();
  EXPECT_EQ(Board(), (std::vector<std::string>{"mid_0"}));
  EXPECT_EQ(world.stages->GetPlayerPlace("race"), std::nullopt);
  EXPECT_EQ(world.stages->GetBotPlace("race", "easy_0"), std::nullopt);
  PlayerReaches(30);
  EXPECT_EQ(Board(), (std::vector<std::string>{"", "mid_0"}));
  EXPECT_EQ(world.stages->GetPlayerPlace("race"), 1);
  EXPECT_EQ(world.stages->GetBotPlace("race", "mid_0"), 2);
  // The bots are told the player's new total, which here equals the 30 points of the single tile.
  EXPECT_EQ(world.bots->playerProgress.back(), (std::pair<std::string, std::int32_t>{"race", 30}));
  // Two recalculations have run, one for the batch and one for the tile.
  EXPECT_EQ(changes.Count("progress:race"), 2u);
}

// Finishing order outranks points. The first batch sees easy_0 at the goal of 100 and records it
// as a finisher. The player arrives one recalculation later with 120 against 101 and still takes
// second place.
TEST_F(StandingsFixture, ABotThatFinishedEarlierStaysAheadOfALaterFinisherWithMorePoints) {
  world.bots->points["easy_0"] = 100;
  Batch();
  // Raised without a batch, so the controller first sees 101 in the recalculation that the
  // player's tile causes.
  world.bots->points["easy_0"] = 101;
  PlayerReaches(120);
  EXPECT_EQ(Board(), (std::vector<std::string>{"easy_0", ""}));
  EXPECT_EQ(world.storage->GetFinishOrder("race"), (std::vector<std::string>{"easy_0", ""}));
  EXPECT_EQ(world.stages->GetPlayerPlace("race"), 2);
  // The stage is complete: tracker off, bots off, later tiles count nothing.
  EXPECT_EQ(changes.Count("completed:race"), 1u);
  EXPECT_FALSE(world.stages->IsTracking("race"));
  EXPECT_FALSE(world.bots->AnyEnabled());
  RaceWorld::PassTiles(3);
  EXPECT_EQ(world.storage->GetStagePlayerPoints("race"), 120) << "complete: later tiles count nothing";
}

// The bot's points are set without a batch, so both racers are first seen past the goal in the
// same recalculation. The player has 90 + 30 = 120: against 110 the points decide, against 120 the
// tie rule does.
TEST_F(StandingsFixture, CrossingTheGoalInOneRecalculationRanksByPointsThenPlayerFirst) {
  for (const std::int32_t bot : {110, 120}) {
    // A completed stage no longer counts tiles, so the second bot value needs a world of its own.
    RaceWorld fresh{Tables(kBigTiles)};
    fresh.CreateRun();
    fresh.stages->StartStageTracking("race");
    fresh.bots->points["mid_0"] = bot;
    fresh.storage->SetStagePlayerPoints("race", 90);
    RaceWorld::PassTiles(1);
    EXPECT_EQ(fresh.storage->GetLeaderboard("race"), (std::vector<std::string>{"", "mid_0"})) << bot;
    EXPECT_EQ(fresh.storage->GetFinishOrder("race"), (std::vector<std::string>{"", "mid_0"})) << bot;
  }
}

TEST_F(StandingsFixture, TheNextStageFollowsThePlayersPlaceRow) {
  struct Case {
    std::vector<std::string> board;
    const char* next;
  };
  // Three place rows: 1st and 2nd go on to s2, the third row repeats s1, and so do 7th and no place.
  for (const Case& c : std::vector<Case>{{{""}, "s2"},
                                          {{"x", ""}, "s2"},
                                          {{"x", "y", ""}, "s1"},
                                          {{"a", "b", "c", "d", "e", "f", ""}, "s1"},
                                          {{"x"}, "s1"}}) {
    RaceWorld fresh;
    fresh.CreateRun();
    fresh.storage->SetStagePlayerPoints("race", 100);
    // The board is written straight to the storage, so a place can be tested without playing out a
    // race. The player's position in it picks the place row: second of two reads row two, which
    // leads to s2. A board without the player gives no place at all.
    fresh.storage->SetLeaderboard("race", c.board);
    fresh.stages->AdvanceStage("race");
    EXPECT_EQ(fresh.storage->GetStageId("race"), c.next) << c.board.size();
  }
}

// Third place in s1 has no stage to go to, so the player repeats s1. A repeat is a full new start:
// points, leaderboard and finish order are cleared, the old bots are removed and new ones are
// enabled.
TEST_F(StandingsFixture, RepeatingAStageBringsNewBotsAndZeroPoints) {
  world.bots->points["easy_0"] = 30;
  PlayerReaches(100);
  // A separate log, opened after the stage was completed, so that it holds only the events of the
  // advance.
  EventLog events;
  events.Watch(world.stages->OnStageProgressChanged(), "progress");
  events.Watch(world.stages->OnStageRestarted(), "restarted");
  world.storage->SetLeaderboard("race", {"a", "b", ""});
  world.stages->AdvanceStage("race");
  EXPECT_EQ(world.storage->GetStageId("race"), "s1");
  EXPECT_EQ(world.storage->GetStagePlayerPoints("race"), 0);
  EXPECT_TRUE(world.storage->GetLeaderboard("race").empty());
  EXPECT_TRUE(world.storage->GetFinishOrder("race").empty());
  const std::vector<std::string> bots = world.storage->GetStageBots("race");
  // The fake numbers its bots per group and never reuses a number, so the suffix 1 proves these
  // are new bots and not the old ones kept.
  EXPECT_EQ(std::set<std::string>(bots.begin(), bots.end()), (std::set<std::string>{"easy_1", "mid_1"}));
  EXPECT_EQ(std::set<std::string>(world.bots->removed.begin(), world.bots->removed.end()),
            (std::set<std::string>{"easy_0", "mid_0"}));
  EXPECT_TRUE(world.bots->enabled["easy_1"] && world.bots->enabled["mid_1"]);
  // The advance starts tracking by itself; the test makes no second call to StartStageTracking.
  EXPECT_TRUE(world.stages->IsTracking("race"));
  // The order is part of the check: the cleared progress is announced before the restart.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"progress:race", "restarted:race"}));
}

// The list names easy three times, ghost once and has one blank entry. The blank is dropped and
// ghost yields no bot, which leaves three bots, and the failure of one group does not stop the
// groups after it.
TEST(RatRaceStageTest, EqualGroupsGiveBotsOfTheirOwnAndAGroupWithoutBotsIsLeftOut) {
  RaceWorld world(Tables(rat_race_test_support::kEvents,
                         R"([{"StageId": "s1", "GoalComplete": 10, "BotsDifficulty": "easy, easy, ghost, , easy"}])"));
  // Has to be set before CreateRun, because the bots are made while the stage is created.
  world.bots->failingGroups = {"ghost"};
  world.CreateRun();
  const std::vector<std::string> bots = world.storage->GetStageBots("race");
  EXPECT_EQ(std::set<std::string>(bots.begin(), bots.end()), (std::set<std::string>{"easy_0", "easy_1", "easy_2"}));
  // The fake hands out the first name that is not among the exceptions. If the controller did not
  // pass on the names already taken, the three bots would share "Bots/ann" and the set would hold
  // 1 name instead of 3.
  std::set<std::string> names;
  for (const std::string& bot : bots) names.insert(world.bots->GetBotNicknameKey(bot));
  EXPECT_EQ(names.size(), 3u);
}

TEST(RatRaceStageTest, AMissingEventRowOrStageKeepsTheOldStage) {
  RaceWorld world;
  world.CreateRun();
  const std::vector<std::string> before = world.storage->GetStageBots("race");
  engine::LogCapture log;
  world.stages->CreateStage("race", "nope");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceStageController] Stage \"nope\" not found"));
  // This event has a run in the storage and s1 is a known stage, so the absent row in the events
  // table is the only reason to refuse.
  world.storage->CreateEvent("other");
  world.stages->CreateStage("other", "s1");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceStageController] EventData \"other\" not found"));
  EXPECT_EQ(world.storage->GetStageId("race"), "s1");
  EXPECT_EQ(world.storage->GetStageBots("race"), before);
  // Both lookups must succeed before the old stage is touched. Otherwise a failed call would cost
  // the run its bots.
  EXPECT_TRUE(world.bots->removed.empty());
}

// A stage whose next stage cannot begin stays finished and frozen: no tracker, bots off, no event.
TEST(RatRaceStageTest, AnAdvanceToAStageThatCannotBeginLeavesTheFinishedStageFrozen) {
  // The only stage sends the winner to "ghost", which the table does not contain.
  RaceWorld world(Tables(rat_race_test_support::kEvents,
                         R"([{"StageId": "s1", "GoalComplete": 10, "BotsDifficulty": "easy", "GoToStage": "ghost"}])"));
  world.CreateRun();
  world.stages->StartStageTracking("race");
  // One tile is worth 2 points, so 8 + 2 reaches the goal of 10 exactly.
  world.storage->SetStagePlayerPoints("race", 8);
  RaceWorld::PassTiles(1);
  ASSERT_TRUE(world.stages->IsStageCompleted("race"));
  EventLog events;
  events.Watch(world.stages->OnStageProgressChanged(), "progress");
  events.Watch(world.stages->OnStageRestarted(), "restarted");
  engine::LogCapture log;
  world.stages->AdvanceStage("race");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceStageController] Stage \"ghost\" not found"));
  EXPECT_EQ(world.storage->GetStageId("race"), "s1");
  EXPECT_FALSE(world.stages->IsTracking("race"));
  EXPECT_FALSE(world.bots->AnyEnabled());
  EXPECT_TRUE(events.lines.empty());
  // The total would be 12 if a tracker were still running.
  RaceWorld::PassTiles(1);
  EXPECT_EQ(world.storage->GetStagePlayerPoints("race"), 10);
}

// A run starts with 0 points, which already meets a goal of 0. A stage id that is not in the table
// has a goal of 0 as well, so it also reads as complete.
TEST(RatRaceStageTest, AGoalOfZeroOrAnUnconfiguredStageIsCompleteAtOnce) {
  RaceWorld world(Tables(rat_race_test_support::kEvents, R"([{"StageId": "s1", "GoalComplete": 0}])"));
  world.CreateRun();
  EXPECT_TRUE(world.stages->IsStageCompleted("race"));
  world.storage->SetStageId("race", "gone");
  EXPECT_TRUE(world.stages->IsStageCompleted("race"));
}

TEST(RatRaceStageTest, TheShuffleSwapsEachItemFromTheLastWithADrawnOne) {
  // The random source is shared by the whole process. The old one is put back before the
  // assertions, so a failure here cannot leave other tests with the scripted draws.
  const auto previous = engine::Random::Source();
  // m = 4 draws 0, m = 3 draws 2, m = 2 draws 0.
  engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(std::initializer_list<double>{0, 2, 0}));
  std::vector<std::string> items{"a", "b", "c", "d"};
  // The draw picks an index below m, which is swapped with index m - 1. Starting from a b c d,
  // draw 0 gives d b c a, draw 2 swaps c with itself, and draw 0 gives b d c a.
  RatRaceStageController::Shuffle(items);
  engine::Random::SetSource(previous);
  EXPECT_EQ(items, (std::vector<std::string>{"b", "d", "c", "a"}));
  std::vector<std::string> one{"a"};
  RatRaceStageController::Shuffle(one);
  EXPECT_EQ(one, (std::vector<std::string>{"a"}));
}

// The real bots controller over a bots store that lost one of the stage's bots.
TEST(RatRaceStageTest, ABotMissingFromTheBotsStoreReadsZeroAndStaysUnranked) {
  class NoMisc final : public IMiscInfoDataProvider {
   public:
    void InitializeConfig() override {}
    const engine::Value* GetValue(EMiscType) const override { return nullptr; }
    bool HasValue(EMiscType) const override { return false; }
  };
  // Returns the lower bound for any range, which makes the real bots controller repeatable.
  class LowestDraw final : public IBotRandom {
   public:
    float Range(float min, float) override { return min; }
  };
  liveops_test_support::BotTables botTables("[" + liveops_test_support::GroupRow("easy", 1, 5, 5) + ", " +
                                            liveops_test_support::GroupRow("mid", 1, 5, 5) + "]");
  auto botStore = std::make_shared<BotsStorage>();
  botStore->SetData(ModelObject::Of(std::make_shared<BotsModel>()));
  auto bots = std::make_shared<BotsController>(botStore, botTables.factory, botTables.common,
                                               std::make_shared<LowestDraw>(), std::make_shared<NoMisc>(), nullptr,
                                               nullptr);
  RaceWorld world;
  // A second stage controller on the world's storage and tables, but with the real bots. The
  // world's own controller never starts tracking here, so the tile is counted once.
  RatRaceStageController stages(world.storage, world.tables.stages, world.tables.events, world.trackers, bots);
  // CreateRun is avoided because it would fill the stage through the world's controller and its
  // fake bots.
  world.storage->CreateEvent("race");
  stages.CreateStage("race", "s1");
  ASSERT_EQ(world.storage->GetStageBots("race").size(), 2u);
  // Removed from the bots store only. The run still lists easy_0, so the recalculation asks for a
  // bot that no longer exists.
  botStore->Remove("easy_0");
  stages.StartStageTracking("race");
  engine::LogCapture log;
  RaceWorld::PassTiles(1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "BotsController: No bot with id easy_0")) << log.Dump();
  // The player has 2 points from the tile and would win a tie, so mid_0 stands first with more
  // than 2.
  EXPECT_EQ(world.storage->GetLeaderboard("race"), (std::vector<std::string>{"mid_0", ""}));
  EXPECT_EQ(stages.GetBotPlace("race", "easy_0"), std::nullopt);
  // The stage controller goes first, since it uses the bots controller.
  stages.Dispose();
  bots->Dispose();
}

}  // namespace rat_race_stage_tests
