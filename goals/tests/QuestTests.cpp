/*
 * Drives single quests through their states and checks three outputs after each step: the state,
 * the reports to the listener and the save record. Make builds a quest from one table row and
 * gives it a record, so a state change has somewhere to be written. The tests then go through
 * starting, triggering, activation, completion and loading. The rows steer the outcome by their
 * values: a ReachMap value of 0 is met at once, while 3 or 5 stays unmet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "goals/quests/Quest.h"
#include "goals/tests/QuestWorld.h"

namespace quest_tests {

using quest_world::QuestWorld;
using quest_world::Row;

// The state is turned to text at the moment of the call, so each entry also proves that the quest
// had already changed state when it reported.
struct Reports final : IQuestListener {
  std::vector<std::string> heard;
  void OnQuestTriggered(Quest& quest) override { heard.push_back("triggered " + engine::Enum::ToString(quest.state())); }
  void OnQuestUpdated(Quest& quest) override { heard.push_back("updated " + engine::Enum::ToString(quest.state())); }
};

class QuestTest : public ::testing::Test {
 protected:
  // A quest of the row, with a save record as the manager adds it.
  std::shared_ptr<Quest> Make(const QuestDataRaw& row) {
    // SetRows replaces the whole table, so front() below is this row. Records of earlier quests
    // stay in the storage, which is why a test's second quest takes another id.
    world.SetRows({row});
    // The quest gets a plain pointer to reports, so it must not be used after the fixture is gone.
    auto quest = std::make_shared<Quest>(&reports);
    quest->Init(world.quests->infos.front());
    auto record = std::make_shared<QuestsModel::QuestData>();
    record->Id = row.Id;
    // "1" is the saved number of Started.
    record->SerializedState = "1";
    world.storage->AddQuestData(record);
    return quest;
  }
  std::string SavedState(const std::string& id) const { return world.storage->Get(id)->SerializedState; }

  QuestWorld world;
  Reports reports;
};

TEST_F(QuestTest, EachStateIsSavedAsItsNumberAndNoneIsNotSaved) {
  auto quest = Make(Row("Q_0_01", "ReachMap", "", 5, "GetKiosk", "", 1));
  for (const auto& [state, text] : std::vector<std::pair<EQuestState, std::string>>{
           {EQuestState::Started, "1"}, {EQuestState::Triggered, "2"}, {EQuestState::Active, "4"}, {EQuestState::Completed, "8"}}) {
    quest->SetState(state);
    EXPECT_EQ(SavedState("Q_0_01"), text);
  }
  // None comes after Completed here, so the record must still hold the 8 from the loop's last
  // step.
  quest->SetState(EQuestState::None);
  EXPECT_EQ(quest->state(), EQuestState::None);
  EXPECT_EQ(SavedState("Q_0_01"), "8") << "a change to None keeps the saved state";
}

TEST_F(QuestTest, AMetTriggerTriggersTheQuestInsideStartAndAnUnmetOneWaits) {
  auto met = Make(Row("Q_0_01", "ReachMap", "", 0, "GetKiosk", "", 1));
  met->Start();
  EXPECT_EQ(met->state(), EQuestState::Triggered);
  EXPECT_EQ(reports.heard, (std::vector<std::string>{"triggered Triggered"}));
  EXPECT_EQ(SavedState("Q_0_01"), "2");

  // Both quests report to the same listener, so the first one's entry has to go before silence can
  // be checked.
  reports.heard.clear();
  auto waiting = Make(Row("Q_0_02", "ReachMap", "", 3, "GetKiosk", "", 1));
  waiting->Start();
  EXPECT_EQ(waiting->state(), EQuestState::Started);
  EXPECT_TRUE(reports.heard.empty());
}

TEST_F(QuestTest, DuringATutorialTriggerAndGoalCallbacksChangeNothing) {
  auto quest = Make(Row("Q_0_01", "ReachMap", "", 0, "GetKiosk", "", 1));
  world.tutorial->active = true;
  quest->Start();
  EXPECT_EQ(quest->state(), EQuestState::Started);
  quest->SetState(EQuestState::Active);
  // The callback is called directly with the quest's own goal event, so only the tutorial check
  // can hold it back.
  quest->OnGoalCallback(*quest->GoalEvent());
  EXPECT_EQ(quest->state(), EQuestState::Active);
  EXPECT_TRUE(reports.heard.empty());

  world.tutorial->active = false;
  // The quest was moved on to Active above, so it goes back to Started before its trigger is tried
  // again.
  quest->SetState(EQuestState::Started);
  quest->TryEvaluateTrigger();
  EXPECT_EQ(quest->state(), EQuestState::Triggered) << "the same trigger counts once the tutorial is over";
}

TEST_F(QuestTest, ActivateStampsOnceAndAMetGoalCompletesWithOneReport) {
  auto quest = Make(Row("Q_0_01", "ReachMap", "", 0, "GetKiosk", "", 1));
  quest->Activate();
  ASSERT_EQ(quest->state(), EQuestState::Active);
  const engine::DateTime stamped = quest->activationTime();
  EXPECT_NE(stamped, engine::DateTime::MinValue());
  EXPECT_EQ(world.storage->Get("Q_0_01")->SerializedActivationTime, quest->GetSerializedActivationTime());
  // One hour is added to the clock, so a second stamp would differ clearly from the first. The
  // offset is static and is put back to zero before other code reads the time.
  TimeManager::SetDebugOffset(engine::TimeSpan{3600 * engine::TicksPerSecond});
  quest->Activate();
  TimeManager::SetDebugOffset(engine::TimeSpan{0});
  EXPECT_EQ(quest->activationTime(), stamped) << "an Active quest is not stamped again";

  reports.heard.clear();
  // The goal is ReachMap 0, already met, so Activate runs straight through to Completed, and no
  // separate report for Active is expected.
  auto done = Make(Row("Q_0_02", "ReachMap", "", 0, "ReachMap", "", 0));
  done->Activate();
  EXPECT_EQ(done->state(), EQuestState::Completed);
  EXPECT_EQ(reports.heard, (std::vector<std::string>{"updated Completed"}));
}

TEST_F(QuestTest, LoadedActivationTimesReadTheUPatternTheLoadTimeOrTheMinimum) {
  auto quest = Make(Row("Q_0_01", "ReachMap", "", 5, "GetKiosk", "", 1));
  QuestsModel::QuestData saved;
  saved.Id = "Q_0_01";
  saved.SerializedState = "4";
  saved.SerializedActivationTime = "2024-03-05 10:20:30Z";
  quest->LoadFromSaves(saved);
  EXPECT_EQ(quest->state(), EQuestState::Active);
  EXPECT_EQ(quest->GetSerializedActivationTime(), "2024-03-05 10:20:30Z");

  saved.SerializedActivationTime = "";
  saved.SerializedState = "\"Completed\"";
  // Read before the load, because an empty saved time is replaced by the time of loading, which
  // can't be earlier than this.
  const engine::DateTime before = TimeManager::UtcNow();
  quest->LoadFromSaves(saved);
  EXPECT_EQ(quest->state(), EQuestState::Completed) << "the quoted member name reads as well";
  EXPECT_GE(quest->activationTime(), before);

  // Text that is neither empty nor in the pattern gives the minimum time, not the load time.
  saved.SerializedActivationTime = "not a time";
  quest->LoadFromSaves(saved);
  EXPECT_EQ(quest->activationTime(), engine::DateTime::MinValue());
}

}  // namespace quest_tests
