/*
 * Turns literal table rows into quest definitions and dialogues and checks what survives the
 * parsing. Some tests feed rows or steps straight to Build and HandleNewDialog. The others hand a
 * one-table config to a provider, call InitializeConfig and read the result back through its
 * lookups. QuestWorld supplies the reward catalogue that both quest paths depend on, and a
 * LogCapture opened before the parsing collects the errors that rejected rows and steps leave
 * behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "goals/tests/QuestWorld.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"

namespace quest_config_tests {

using quest_world::QuestWorld;
using quest_world::Row;

TEST(QuestConfig, RowsBecomeDefinitionsWithKindsParsedAsTheTableWritesThem) {
  QuestWorld world;
  world.lootboxes->ids = {"7", "12", "15"};
  // Row takes the id, then trigger kind, item and value, then goal kind, item and value. The odd
  // case and the stray blanks here are deliberate input.
  auto lower = Row("Q_0_01", "reachmap", " T1 _01 ", 0, "getkiosk", "", 1);
  lower.QuestDescShort = "qds_getkiosk";
  lower.Rewards = " 12, 15 ,7";
  auto exact = Row("Q_0_02", "QuestComplete", "Q_0_01", 1, "", "", 0);
  exact.QuestDescShort = "QDS_GetKiosk";
  auto number = Row("Q_0_03", "ReachMap", "", 0, "GetKiosk", "", 1);
  number.QuestDescShort = "3";
  auto noTrigger = Row("Q_0_04", "", "", 0, "GetKiosk", "", 1);
  auto badTrigger = Row("Q_0_05", "Teleport", "", 0, "GetKiosk", "", 1);
  auto badGoal = Row("Q_0_06", "ReachMap", "", 0, "Fly", "", 1);
  auto duplicate = Row("Q_0_01", "ReachMap", "", 0, "Win", "", 9);

  engine::LogCapture log;
  const auto infos = QuestDataProvider::Build({lower, exact, number, noTrigger, badTrigger, badGoal, duplicate},
                                              *world.lootboxes);

  // Seven rows go in and Q_0_04, Q_0_05 and Q_0_06 drop out, which leaves indexes 0 to 2 for the
  // first three rows and 3 for the repeated Q_0_01. It is an ASSERT because the lines below index
  // into the list.
  ASSERT_EQ(infos.size(), 4u) << "the row without a trigger and the two with unknown kinds are no quests";
  EXPECT_EQ(infos[0]->Trigger().type, EEventTrackerType::ReachMap);
  EXPECT_EQ(infos[0]->Trigger().item, "T1_01") << "blanks leave the item";
  EXPECT_EQ(infos[0]->Goal().type, EEventTrackerType::GetKiosk);
  // Unlike "reachmap", which matched its kind regardless of case, "qds_getkiosk" does not match
  // QDS_GetKiosk, so it is taken as the text itself.
  EXPECT_EQ(infos[0]->QuestShortDescType(), EQuestShortDescType::LocalizedText) << "the title kind keeps its case";
  EXPECT_EQ(infos[0]->QuestDescShort(), "qds_getkiosk");
  ASSERT_TRUE(infos[0]->Rewards().has_value());
  // The reward cell " 12, 15 ,7" is split at the commas and stripped of blanks. The ids are asked
  // for in the cell's order, not in the catalogue's order of 7, 12, 15.
  EXPECT_EQ(world.lootboxes->asked.front(), (std::vector<std::string>{"12", "15", "7"}));
  ASSERT_EQ(infos[0]->Rewards()->size(), 3u);
  EXPECT_EQ(infos[1]->Goal().type, EEventTrackerType::None) << "an empty goal is None";
  EXPECT_EQ(infos[1]->QuestShortDescType(), EQuestShortDescType::QDS_GetKiosk);
  EXPECT_FALSE(infos[1]->Rewards().has_value()) << "no reward column, no reward list";
  EXPECT_EQ(infos[2]->QuestShortDescType(), EQuestShortDescType::QDS_GetKiosk) << "a member's number reads as well";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Config: Couldn't parse quest trigger 'Teleport'!"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Config: Couldn't parse quest goal 'Fly'!"));

  // Build keeps both Q_0_01 rows, with goals GetKiosk and Win, so it is the lookup by id that
  // settles which one counts.
  world.quests->infos = infos;
  EXPECT_EQ(world.quests->GetQuestInfo("Q_0_01")->Goal().type, EEventTrackerType::GetKiosk) << "the first of two";
}

TEST(QuestConfig, TheProviderHasNoQuestsUntilTheRewardCatalogueIsReady) {
  testing_support::Harness harness;
  QuestWorld world;
  // The catalogue has to be unready before InitializeConfig, otherwise the quests could be built
  // at once and the empty phase would never be seen.
  world.lootboxes->ready = false;
  auto configs = std::make_shared<OneTableConfigs>(
      ERemoteConfigs::Quests, std::make_shared<const std::vector<QuestDataRaw>>(
                                  std::vector{Row("Q_0_01", "ReachMap", "", 0, "GetKiosk", "", 1)}));
  const std::shared_ptr<ILootboxDataProvider> lootboxes = world.lootboxes;
  const auto provider = std::make_shared<QuestDataProvider>(
      configs, engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>>(
                   [lootboxes] { return engine::di::Optional<ILootboxDataProvider>(lootboxes); }));
  provider->InitializeConfig();
  harness.RunFrames(3);
  EXPECT_TRUE(provider->QuestInfos().empty());
  EXPECT_EQ(provider->GetQuestInfo("Q_0_01"), nullptr);
  // InitializeConfig is not called again: the provider notices the ready catalogue by itself
  // within two frames.
  world.lootboxes->ready = true;
  harness.RunFrames(2);
  ASSERT_EQ(provider->QuestInfos().size(), 1u);
  EXPECT_NE(provider->GetQuestInfo("Q_0_01"), nullptr);
}

TEST(QuestConfig, DialogueStepsGatherByIdInRowOrderAndABadSideDropsOneStep) {
  // No config source is needed, because the steps are handed in directly and InitializeConfig is
  // never called.
  QuestDialogueDataProvider dialogues(nullptr);
  engine::LogCapture log;
  dialogues.HandleNewDialog("D_1", "Left", "granny", 2, "d_1.a");
  dialogues.HandleNewDialog("D_1", "Right", "player", 1, "d_1.b");
  // Sides are case-sensitive, so "left" is refused and only this step is lost. "None" in the last
  // call is an accepted side.
  dialogues.HandleNewDialog("D_1", "left", "player", 3, "d_1.c");
  dialogues.HandleNewDialog("", "Left", "granny", 1, "nothing");
  dialogues.HandleNewDialog("D_1", "None", "granny", 4, "d_1.d");

  const auto dialogue = dialogues.GetDialogueInfo("D_1");
  ASSERT_TRUE(dialogue);
  std::vector<std::string> texts;
  for (const auto& step : dialogue->steps) texts.push_back(step.textID);
  // The accepted steps carry the indexes 2, 1 and 4. Sorting by index would put d_1.b first, but
  // the order of the calls is kept.
  EXPECT_EQ(texts, (std::vector<std::string>{"d_1.a", "d_1.b", "d_1.d"})) << "the stored index does not reorder";
  EXPECT_EQ(dialogue->steps[1].side, DialogueStep::ESide::Right);
  EXPECT_EQ(dialogue->steps[0].index, 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Config: Invalid dialogue side for dialogue id: 'D_1'"));

  EXPECT_EQ(dialogues.GetDialogueInfo(""), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Config: dialogue ID  not set."));
  EXPECT_EQ(dialogues.GetDialogueInfo("D_2"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Config: Can't find dialogue ID 'D_2'."));
}

TEST(QuestConfig, TheDialogueProviderReadsBothStepsOfEveryRowOfTheTable) {
  QuestDialogueData quest;
  quest.Id = "Q_0_01";
  quest.DialogueId1 = "D_start";
  quest.DialogueSide1 = "Left";
  quest.DialogueTextId1 = "start.1";
  quest.DialogueId2 = "D_end";
  quest.DialogueSide2 = "Left";
  quest.DialogueTextId2 = "end.1";
  // This row has no quest id and no second dialogue. Its one step still joins D_start, giving that
  // dialogue two steps, while D_end keeps the single step from the first row.
  QuestDialogueData more;
  more.DialogueId1 = "D_start";
  more.DialogueSide1 = "Right";
  more.DialogueTextId1 = "start.2";
  auto configs = std::make_shared<OneTableConfigs>(
      ERemoteConfigs::Quests, std::make_shared<const std::vector<QuestDialogueData>>(std::vector{quest, more}));
  QuestDialogueDataProvider dialogues(configs);
  dialogues.InitializeConfig();
  ASSERT_TRUE(dialogues.GetDialogueInfo("D_start"));
  EXPECT_EQ(dialogues.GetDialogueInfo("D_start")->steps.size(), 2u);
  EXPECT_EQ(dialogues.GetDialogueInfo("D_end")->steps.size(), 1u);
}

}  // namespace quest_config_tests
