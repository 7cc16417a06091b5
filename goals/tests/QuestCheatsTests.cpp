/*
 * Runs the quest commands q_list, q_start and q_complete as console lines and checks their effect
 * on a live QuestManager, or their error line when there is none. The fixture registers the
 * commands on its own console, and StartManager builds the manager over a fake world of four quest
 * rows. Results are read from the quest states, the recorded reward claims and the captured log.
 */
#include "goals/quests/QuestCheats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "goals/quests/QuestManager.h"
#include "goals/tests/QuestWorld.h"
#include "tests/support/Harness.h"

namespace quest_cheats_tests {

using quest_world::QuestWorld;
using quest_world::Row;

// The commands through the console over a quest manager of two quests: one met at once, one that never
// triggers by itself.
class QuestCheatsTest : public ::testing::Test {
 protected:
  // The QuestCheats object is gone when this constructor ends, yet the tests still execute its
  // commands, so they must not depend on it staying alive.
  QuestCheatsTest() { QuestCheats cheats(console); }

  void StartManager() {
    auto& object = engine::GameObject::Create("QuestManager");
    manager = &object.AddComponent<QuestManager>();
    // The reward controller is handed over and the rows are set before Init; the frames run
    // afterwards let the manager settle.
    manager->Construct(engine::di::Optional<IRewardController>(world.rewards));
    world.lootboxes->ids = {"RUB_S"};
    // The only row with 0 instead of 99 and the only one with a reward, which is why it is the one
    // claimed later.
    auto met = Row("Q_0_01", "ReachMap", "", 0, "GetKiosk", "", 1);
    met.Rewards = "RUB_S";
    // The next district's quest is not listed until forced.
    world.SetRows({met, Row("Q_0_02", "ReachMap", "", 99, "GetKiosk", "", 1),
                   Row("Q_0_03", "ReachMap", "", 99, "GetKiosk", "", 1),
                   Row("Q_1_01", "ReachMap", "", 99, "GetKiosk", "", 1)});
    manager->Init();
    harness.RunFrames(3);
  }
  EQuestState StateOf(const std::string& id) const {
    for (const auto& quest : manager->Quests())
      if (quest->info()->Id() == id) return quest->state();
    // None also means that the quest is not in the manager's list, which the tests use to detect
    // absence.
    return EQuestState::None;
  }
  static std::vector<std::string> InfoLines(const engine::LogCapture& log) { return log.Lines(engine::LogType::Log); }

  testing_support::Harness harness;
  QuestWorld world;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  QuestManager* manager = nullptr;
};

TEST_F(QuestCheatsTest, TheCommandsListStartAndClaimQuestsOfTheRunningManager) {
  StartManager();
  engine::LogCapture listing;
  ASSERT_TRUE(console->Execute("q_list").ok);
  EXPECT_EQ(InfoLines(listing), (std::vector<std::string>{"Список доступных квестов:", "Q_0_01", "Q_0_02", "Q_0_03"}));

  ASSERT_EQ(StateOf("Q_1_01"), EQuestState::None);
  ASSERT_TRUE(console->Execute("q_start Q_1_01").ok);
  EXPECT_EQ(StateOf("Q_1_01"), EQuestState::Active) << "made and active without its trigger";

  engine::LogCapture log;
  ASSERT_TRUE(console->Execute("q_complete Q_0_01").ok);
  // An open HUD is finished first, so that the claim can be counted right after.
  if (world.hud->open) world.hud->Finish();
  ASSERT_EQ(world.rewards->claims.size(), 1u);
  EXPECT_EQ(world.rewards->claims[0].ids, (std::vector<std::string>{"RUB_S"}));
  EXPECT_FALSE(world.rewards->claims[0].silent) << "the claim shows its rewards";
  EXPECT_EQ(StateOf("Q_0_01"), EQuestState::None) << "a claimed quest leaves the list";

  // The console answers ok even for an unknown id; the failure shows only in the log, and the
  // claim count stays at 1.
  ASSERT_TRUE(console->Execute("q_complete Q_9_99").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[QuestManager]: Can't find quest with id: Q_9_99"));
  ASSERT_TRUE(console->Execute("q_start Q_9_99").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find quest info for id: Q_9_99"));
  EXPECT_EQ(world.rewards->claims.size(), 1u);
}

TEST_F(QuestCheatsTest, WithoutAQuestManagerEveryCommandSaysSoAndDoesNothing) {
  // This test relies on no manager surviving from an earlier one, since it does not start its own.
  ASSERT_EQ(QuestManager::inst(), nullptr);
  for (const char* line : {"q_list", "q_start Q_0_01", "q_complete Q_0_01"}) {
    SCOPED_TRACE(line);
    // A new capture per command keeps an earlier command's error from satisfying the check.
    engine::LogCapture log;
    EXPECT_TRUE(console->Execute(line).ok);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[QuestCheats]: QuestManager.inst is null"));
    EXPECT_TRUE(InfoLines(log).empty());
  }
  EXPECT_TRUE(world.rewards->claims.empty());
}

}  // namespace quest_cheats_tests
