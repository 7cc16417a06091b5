/*
 * Checks how the remote tables are turned into typed rows, and how reward strings inside them are
 * parsed. A test hands a JSON payload to a provider, calls Initialize and then queries it; the log
 * capture shows which rows were dropped or only partly read. A blank id continues the group above
 * in the stage and milestone tables, but in the events table it makes the row invalid. An
 * unreadable reward costs only that reward, and its row stays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "features/liveops/ratrace/data/RatRaceDataProviders.h"
#include "features/liveops/ratrace/data/RatRaceRewardStringParser.h"
#include "tests/support/OneTableConfigs.h"

namespace rat_race_tables_tests {

// Wraps one payload as the only remote config the provider under test can read.
std::shared_ptr<OneTableConfigs> Table(ERemoteConfigs id, std::string payload) {
  return std::make_shared<OneTableConfigs>(id, std::move(payload));
}

// The item type may be a name in any case or its number, so "1:5" and "rub:5" mean the same. The
// amount has to be a whole positive number that fits an int, which rules out 0, -5, "5x" and
// 99999999999. Blank text parses successfully and means no reward, so success alone does not
// promise one.
TEST(RatRaceRewardStringTest, ATypeAndAPositiveAmountMakeACurrencyReward) {
  struct Case {
    const char* text;
    bool parses;
    EItemType type;
    int amount;
  };
  for (const Case& c : std::vector<Case>{{"rub:100", true, EItemType::RUB, 100},
                                          {" USD : 7 ", true, EItemType::USD, 7},
                                          {"1:5", true, EItemType::RUB, 5},
                                          {"MinigameHubTickets:1", true, EItemType::MinigameHubTickets, 1},
                                          {"", true, EItemType::None, 0},
                                          {"   ", true, EItemType::None, 0},
                                          {"a:b:c", false, EItemType::None, 0},
                                          {"RUB:0", false, EItemType::None, 0},
                                          {"RUB:-5", false, EItemType::None, 0},
                                          {"RUB:", false, EItemType::None, 0},
                                          {"RUB:5x", false, EItemType::None, 0},
                                          {"RUB:99999999999", false, EItemType::None, 0},
                                          {"Gold:5", false, EItemType::None, 0},
                                          {"999:5", false, EItemType::None, 0},
                                          {"RUB", false, EItemType::None, 0}}) {
    // Starts as a real object, so the null check proves that the parser resets the output, on
    // failure as well as for blank text.
    std::shared_ptr<const RewardContainer> reward = std::make_shared<RewardContainer>();
    EXPECT_EQ(RatRaceRewardStringParser::TryParse(c.text, reward), c.parses) << '"' << c.text << '"';
    // An amount of 0 marks the cases that yield no reward, whether they parse or not.
    if (c.amount == 0) {
      EXPECT_EQ(reward, nullptr) << '"' << c.text << '"';
      continue;
    }
    ASSERT_NE(reward, nullptr) << c.text;
    EXPECT_EQ(reward->ItemType, c.type) << c.text;
    EXPECT_EQ(reward->CountMin, c.amount) << c.text;
    EXPECT_EQ(reward->CountMax, c.amount) << c.text;
  }
}

// Rows with a blank stage id continue the stage above, whose goal and bots come from its first row; bad
// reward strings leave their column empty with an error.
TEST(RatRaceStagesTest, ContinuationRowsAddPlacesToTheStageAbove) {
  engine::LogCapture log;
  // The first row has a blank id and no stage above it to continue, so it is dropped. The next
  // three rows form s1 and the last forms s2, which makes the 2 loaded stages.
  RatRaceStagesDataProvider stages(Table(ERemoteConfigs::RatRaceStages, R"([
    {"StageId": "", "GoalComplete": 5, "BotsDifficulty": "x", "RewardsId": "RUB:1"},
    {"StageId": "s1", "GoalComplete": 60, "BotsDifficulty": " easy ,, mid,easy ", "RewardsId": "RUB:800", "GoToStage": "s2"},
    {"StageId": "", "GoalComplete": 99, "BotsDifficulty": "hard", "RewardsId": "rub:0", "ParticipationRewardId": "Energy:5"},
    {"StageId": " ", "RewardsId": "", "ParticipationRewardId": "a:b:c"},
    {"StageId": "s2", "GoalComplete": 120, "BotsDifficulty": ""}
  ])"));
  stages.Initialize();
  EXPECT_TRUE(log.Contains("[RatRaceStagesDataProvider] Loaded 2 stages")) << log.Dump();
  RatRaceStageData s1;
  ASSERT_TRUE(stages.TryGetStage("s1", s1));
  EXPECT_EQ(s1.GoalComplete, 60);
  // Blank entries between commas disappear, but the repeated easy stays, since each mention stands
  // for one more bot. The "hard" in the second row is ignored, as is its goal of 99.
  EXPECT_EQ(s1.BotGroupIds, (std::vector<std::string>{"easy", "mid", "easy"}));
  // One entry per row, in table order, so the index is the place minus one.
  ASSERT_EQ(s1.PositionRewards.size(), 3u);
  EXPECT_EQ(s1.PositionRewards[0].Reward->CountMin, 800);
  EXPECT_EQ(s1.PositionRewards[0].GoToStage, "s2");
  // The failed "rub:0" empties only its own column; the participation reward of the same row is
  // still there.
  EXPECT_EQ(s1.PositionRewards[1].Reward, nullptr);
  EXPECT_EQ(s1.PositionRewards[1].ParticipationReward->ItemType, EItemType::Energy);
  EXPECT_EQ(s1.PositionRewards[2].ParticipationReward, nullptr);
  EXPECT_EQ(s1.PositionRewards[2].GoToStage, "");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceStagesDataProvider] Can't parse RewardsId 'rub:0'"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[RatRaceStagesDataProvider] Can't parse ParticipationRewardId 'a:b:c'"));
  EXPECT_TRUE(stages.GetBotGroupIds("s2").empty());
  EXPECT_EQ(stages.GetGoalComplete("s2"), 120);
  // An unknown stage answers with 0 and an empty list. Callers cannot tell that from a stage
  // configured this way, so they need TryGetStage to know whether it exists.
  EXPECT_EQ(stages.GetGoalComplete("none"), 0);
  EXPECT_TRUE(stages.GetBotGroupIds("none").empty());
}

// Rows are stored by event id, so the last one wins as a whole, and the two rat_race rows count as
// 1 event. The blank id is skipped with a warning and does not continue the row above.
TEST(RatRaceEventsTest, ALaterRowOfAnEventReplacesTheEarlierOne) {
  engine::LogCapture log;
  RatRaceEventsDataProvider events(Table(ERemoteConfigs::RatRaceEvents, R"([
    {"EventId": "rat_race", "GoalProgress": "PassTile 2", "StageIdDefault": "old"},
    {"EventId": " ", "GoalProgress": "PassTile 9"},
    {"EventId": "rat_race", "GoalProgress": "PassTile 3", "StageIdDefault": "new"}
  ])"));
  events.Initialize();
  RatRaceEventData row;
  ASSERT_TRUE(events.TryGetEventData("rat_race", row));
  EXPECT_EQ(row.StageIdDefault, "new");
  EXPECT_EQ(events.GetAllEvents().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[RatRaceEventsDataProvider] Event with empty Event_ID found, skipping"));
  EXPECT_TRUE(log.Contains("[RatRaceEventsDataProvider] Loaded 1 events"));

  // A payload that holds no table is reported once loading is tried, and lookups then find nothing
  // instead of failing.
  RatRaceEventsDataProvider none(Table(ERemoteConfigs::RatRaceEvents, ""));
  none.Initialize();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceEventsDataProvider] RatRaceEvents config is null!"));
  EXPECT_FALSE(none.TryGetEventData("rat_race", row));
}

// A milestone row with a blank id joins the group above, so g holds the rows for 100 and 250
// points. The very first row has no group to join and is skipped.
TEST(RatRaceMilestonesTest, GroupsKeepTheirRowOrderAndLookupsStayInBounds) {
  engine::LogCapture log;
  RatRaceMilestonesDataProvider milestones(Table(ERemoteConfigs::RatRaceMilestones, R"([
    {"MilestoneId": "", "PointsRequire": 1, "RewardId": "RUB:1"},
    {"MilestoneId": "g", "PointsRequire": 100, "RewardId": "RUB:300"},
    {"MilestoneId": "", "PointsRequire": 250, "RewardId": "Gold:3"},
    {"MilestoneId": "h", "PointsRequire": 50, "RewardId": ""}
  ])"));
  milestones.Initialize();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[RatRaceMilestonesDataProvider] Milestone with empty id found, skipping"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceMilestonesDataProvider] Can't parse RewardId 'Gold:3'"));
  EXPECT_TRUE(log.Contains("[RatRaceMilestonesDataProvider] Loaded 2 milestone groups"));
  const auto g = milestones.GetMilestones("g");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[1].PointsRequire, 250);
  // The row stays although "Gold:3" gives no reward. Dropping it would shift the later indexes,
  // and a saved milestone index would then point to another row.
  EXPECT_EQ(g[1].Reward, nullptr);
  EXPECT_TRUE(milestones.GetMilestones("none").empty());

  struct Case {
    const char* id;
    int index;
    bool found;
    bool logged;
  };
  // Index 2 is one past the end of g, and both it and -1 fail without a message, as does a blank
  // id. Only a named group that does not exist is logged as an error.
  for (const Case& c : std::vector<Case>{{"g", 0, true, false},
                                          {"g", 1, true, false},
                                          {"g", 2, false, false},
                                          {"g", -1, false, false},
                                          {" ", 0, false, false},
                                          {"none", 0, false, true}}) {
    // Clears the messages from loading and from the previous case, so the size check sees one
    // lookup.
    log.Clear();
    RatRaceMilestoneData data;
    EXPECT_EQ(milestones.TryGetMilestone(c.id, c.index, data), c.found) << c.id << " " << c.index;
    EXPECT_EQ(log.Contains(engine::LogType::Error, std::string("There is no milestone with id ") + c.id + "!"), c.logged)
        << c.id;
    EXPECT_EQ(log.Size(), c.logged ? 1u : 0u) << c.id << " " << c.index;
  }
}

}  // namespace rat_race_tables_tests
