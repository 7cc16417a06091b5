/*
 * Exercises the corrections the manager makes to quest states during a start run. Rows mostly use
 * a trigger value that is never met, so a quest found Active can only have been moved there by a
 * repair. The tests set up the completed lists, saved records, app version or boss flag first and
 * then call StartRun. Those that run more than once keep the same manager and world, so they reset
 * the shared state that would spill into the next run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "goals/quests/QuestManager.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/tests/QuestWorld.h"
#include "tests/support/Harness.h"

namespace quest_repairs_tests {

using quest_world::QuestWorld;
using quest_world::Row;

// A quest whose trigger never fires by itself.
QuestDataRaw Waiting(const std::string& id, const std::string& goal = "GetKiosk", int goalValue = 1,
                     const std::string& triggerItem = "") {
  return Row(id, "ReachMap", triggerItem, 99, goal, "", goalValue);
}
// A quest triggered at once.
QuestDataRaw Open(const std::string& id, const std::string& goal, int goalValue = 1) {
  return Row(id, "ReachMap", "", 0, goal, "", goalValue);
}

class QuestRepairsTest : public ::testing::Test {
 protected:
  QuestRepairsTest() {
    auto& object = engine::GameObject::Create("QuestManager");
    manager = &object.AddComponent<QuestManager>();
    manager->Construct(engine::di::Optional<IRewardController>(world.rewards));
    // One repair depends on the version, so a fixed value keeps it out of the tests that do not
    // ask for it.
    manager->appVersion = "1.0.0";
  }
  void StartRun(const std::vector<QuestDataRaw>& rows) {
    world.SetRows(rows);
    manager->Init();
    harness.RunFrames(3);
  }
  QuestManager::QuestPtr Find(const std::string& id) const {
    for (const auto& quest : manager->Quests())
      if (quest->info()->Id() == id) return quest;
    return nullptr;
  }

  testing_support::Harness harness;
  QuestWorld world;
  QuestManager* manager = nullptr;
};

TEST_F(QuestRepairsTest, ACompletedQuestWhoseGoalFellBackIsActiveAgainWithAWarning) {
  auto record = std::make_shared<QuestsModel::QuestData>();
  record->Id = "Q_0_02";
  record->SerializedState = "8";
  // New goal data holds no progress. Against the goal value of 2 in the row, the saved Completed
  // state no longer holds.
  record->GoalData = std::make_shared<EventTracker_Tile<PlayEvent_GetKiosk>::Data>();
  world.storage->AddQuestData(record);
  engine::LogCapture log;
  StartRun({Waiting("Q_0_02", "GetKiosk", 2)});
  EXPECT_EQ(Find("Q_0_02")->state(), EQuestState::Active);
  EXPECT_EQ(world.storage->Get("Q_0_02")->SerializedState, "4");
  EXPECT_TRUE(log.Contains("[QuestManager]: quest Q_0_02 is Completed with progress 0, returning it to Active"))
      << log.Dump();
}

TEST_F(QuestRepairsTest, ATransitionPairStartsOnlyWithItsEndQuestDoneAndItselfNotDone) {
  struct Case {
    bool endDone;
    bool startDone;
    bool activated;
  };
  // Q_9_15 is the end quest and Q_9_13 the one to start. Only the first case, with the end done
  // and the start not done, may activate it.
  for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    world.trackers.districts->index = 9;
    // The list and the saves outlive each pass, so both are emptied, or one case would decide the
    // next.
    world.Completed(9).clear();
    if (c.endDone) world.Completed(9).push_back("Q_9_15");
    if (c.startDone) world.Completed(9).push_back("Q_9_13");
    world.storage->Clear();
    StartRun({Waiting("Q_9_13")});
    const auto quest = Find("Q_9_13");
    // The quest may be missing from the list, and the null check then counts that as not
    // activated.
    EXPECT_EQ(quest && quest->state() == EQuestState::Active, c.activated) << c.endDone << c.startDone;
  }
}

TEST_F(QuestRepairsTest, TheLegacyListOpensTheDistrictChangeOfAQuestWhoseTriggerItHolds) {
  world.trackers.districts->index = 3;
  // The trigger item Q_3_15 is the quest looked up in the legacy list, and the goal value 4 is the
  // district to move to from 3.
  const auto row = Waiting("Q_3_16", "ReachMap", 4, "Q_3_15");
  engine::LogCapture log;
  StartRun({row});
  EXPECT_EQ(Find("Q_3_16")->state(), EQuestState::Started) << "no legacy list, no repair";

  // Index -1 selects the legacy list. With Q_3_15 in it the same row now opens, though its trigger
  // value of 99 is still unmet.
  world.Completed(-1).push_back("Q_3_15");
  StartRun({row});
  EXPECT_TRUE(log.Contains("[QuestManager]: Found a quest that transitions from region 3 to 4"));
  EXPECT_TRUE(log.Contains("[QuestManager]: Completed quest Q_3_15 found. Transition to the next region is now possible."));
  EXPECT_EQ(Find("Q_3_16")->state(), EQuestState::Active);
}

TEST_F(QuestRepairsTest, TheBossRepairRunsInItsOneVersionAndMakesTheWayOutWaitForTheBoss) {
  for (const char* version : {"1.30.1", "1.30.0"}) {
    world.storage->Clear();
    world.trackers.districts->bossReady = true;
    manager->appVersion = version;
    StartRun({Waiting("Q_0_10", "WinBoss"), Waiting("Q_0_11", "ReachMap", 1)});
    // In 1.30.0 the boss quest becomes Active and the way out gets Q_0_10 as its trigger item. In
    // 1.30.1 neither happens. The way out stays Started in both, since the boss quest is not
    // completed.
    const bool repaired = std::string(version) == "1.30.0";
    EXPECT_EQ(Find("Q_0_10")->state() == EQuestState::Active, repaired) << version;
    EXPECT_EQ(Find("Q_0_11")->info()->Trigger().item == "Q_0_10", repaired) << version;
    EXPECT_EQ(Find("Q_0_11")->state(), EQuestState::Started) << version;
  }
}

TEST_F(QuestRepairsTest, ABossQuestBesideTheWayOutIsClaimedSilently) {
  engine::LogCapture log;
  world.trackers.districts->bossReady = true;
  StartRun({Open("Q_0_20", "WinBoss", 1)});
  EXPECT_NE(Find("Q_0_20"), nullptr) << "alone it stays";

  world.storage->Clear();
  // The saves are cleared and the flag is raised again so that the second run differs from the
  // first only by the added ReachMap quest.
  world.trackers.districts->bossReady = true;
  StartRun({Open("Q_0_20", "WinBoss", 1), Open("Q_0_21", "ReachMap", 1)});
  EXPECT_TRUE(log.Contains("[QuestManager]: Found both ReachMap and WinBoss active. Completing WinBoss quest Q_0_20."));
  EXPECT_EQ(Find("Q_0_20"), nullptr);
  // Besides removing the quest, the silent claim has also taken the boss flag down.
  EXPECT_FALSE(world.trackers.districts->bossReady);
}

TEST_F(QuestRepairsTest, EachStartRunOwnsItsUnlockWindowOfFiveSecondsOfRealTime) {
  StartRun({Waiting("Q_0_01")});
  EXPECT_TRUE(manager->IsUnlockingOnStart());
  harness.AdvanceRealTime(3);
  harness.RunFrames(1);
  StartRun({Waiting("Q_0_01")});
  // The first run began at 0 s and the second at 3 s. This brings the time to 5.5 s, past the
  // first window's end at 5 s but only 2.5 s into the second.
  harness.AdvanceRealTime(2.5);
  harness.RunFrames(2);
  EXPECT_TRUE(manager->IsUnlockingOnStart()) << "the first run's timer leaves the second run's window open";
  // Now 5.5 s have passed since the second run began, so its own window has ended too. The frames
  // after each advance give the timers a chance to notice it.
  harness.AdvanceRealTime(3);
  harness.RunFrames(2);
  EXPECT_FALSE(manager->IsUnlockingOnStart());
}

}  // namespace quest_repairs_tests
