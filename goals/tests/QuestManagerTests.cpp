/*
 * Drives a real QuestManager component against the fakes in QuestWorld and follows quests from
 * trigger through activation and completion to claim. Most tests call StartRun, which sets the
 * rows, calls Init and plays frames; others add quests by hand or force them to start, to isolate
 * sorting, wiping or dialogue order. Play events and changes to the fakes then push the quests
 * along. Results are read from quest states, saved records, opened dialogues, reward claims and
 * the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "goals/quests/QuestManager.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"
#include "goals/tests/QuestWorld.h"
#include "tests/support/Harness.h"

namespace quest_manager_tests {

using quest_world::QuestWorld;
using quest_world::Row;

// A quest met at once when started; its goal is one kiosk.
QuestDataRaw Open(const std::string& id) { return Row(id, "ReachMap", "", 0, "GetKiosk", "", 1); }
// A quest that never triggers by itself.
QuestDataRaw Closed(const std::string& id) { return Row(id, "ReachMap", "", 99, "GetKiosk", "", 1); }

// Holds one manager and its world for each test. GoogleTest builds a new fixture per test, so
// changes to the fakes do not carry over.
class QuestManagerTest : public ::testing::Test {
 protected:
  QuestManagerTest() {
    auto& object = engine::GameObject::Create("QuestManager");
    // AddComponent returns a reference, so the fixture only borrows the component and must not
    // delete it.
    manager = &object.AddComponent<QuestManager>();
    manager->Construct(engine::di::Optional<IRewardController>(world.rewards));
  }

  // A start run over these rows, played out.
  void StartRun(const std::vector<QuestDataRaw>& rows) {
    // The rows have to be in place before Init, which builds quests from them. Init does not
    // finish its work within the call, hence the frames that follow.
    world.SetRows(rows);
    manager->Init();
    harness.RunFrames(3);
  }
  // Ids come back in the order of the manager's own list, so comparing with a whole vector checks
  // both membership and order.
  std::vector<std::string> InState(EQuestState state) const {
    std::vector<std::string> ids;
    for (const auto& quest : manager->Quests())
      if (quest->state() == state) ids.push_back(quest->info()->Id());
    return ids;
  }
  // Gives null once a quest has been claimed or wiped. Tests that read a state straight off the
  // result rely on the quest still being listed.
  QuestManager::QuestPtr Find(const std::string& id) const {
    for (const auto& quest : manager->Quests())
      if (quest->info()->Id() == id) return quest;
    return nullptr;
  }
  void AddDialogue(const std::string& id) { world.dialogues->HandleNewDialog(id, "Left", "granny", 1, id + ".1"); }
  void BuyKiosk() {
    // The goals made by Open and Closed name no item, so a purchase of this kiosk counts for them.
    PlayEvent_GetKiosk bought;
    bought.kioskID = "T1_01";
    MEvent::Trigger(bought);
  }

  // Members are built in declaration order, so the harness exists before the world, and both exist
  // before the constructor body creates the manager and reads world.rewards.
  testing_support::Harness harness;
  QuestWorld world;
  QuestManager* manager = nullptr;
};

TEST_F(QuestManagerTest, AStartRunBuildsTheDistrictsQuestsAndActivatesAMetOneWithItsStartDialogue) {
  auto first = Open("Q_0_01");
  first.DialogueId1 = "DQ_0_01_start";
  AddDialogue("DQ_0_01_start");
  auto reachNext = Row("Q_1_01", "ReachMap", "", 1, "ReachMap", "", 1);
  engine::LogCapture log;
  // Q_1_02 and Q_1_01 both belong to another district. Only Q_1_01, whose goal is ReachMap, is
  // kept, and the G quest stays as well.
  StartRun({first, Closed("Q_0_02"), Closed("Q_1_02"), reachNext, Closed("G_quest")});

  std::vector<std::string> listed;
  for (const auto& quest : manager->Quests()) listed.push_back(quest->info()->Id());
  EXPECT_EQ(listed, (std::vector<std::string>{"Q_0_01", "Q_0_02", "Q_1_01", "G_quest"}))
      << "another district's quest is left out, its way in is not";
  EXPECT_TRUE(log.Contains("[Quest] Q_0_01 init"));
  EXPECT_TRUE(log.Contains("[QuestManager] quest: Q_0_01 has been triggered! Is in dialogue: False"));
  EXPECT_TRUE(log.Contains("QuestManager: quest: Q_0_01 has been de-queued!"));
  EXPECT_EQ(InState(EQuestState::Active), (std::vector<std::string>{"Q_0_01"}));
  EXPECT_EQ(world.hud->OpenedIds(), (std::vector<std::string>{"DQ_0_01_start"}));
  EXPECT_EQ(world.hud->opened[0].dialogueTable, "QuestDialogue/");
  EXPECT_EQ(world.storage->QuestsData()->size(), 4u);
  // The record stores the state as a number in text form: "4" is Active here, and "8" in the tests
  // that load records stands for Completed.
  EXPECT_EQ(world.storage->Get("Q_0_01")->SerializedState, "4");
}

TEST_F(QuestManagerTest, SavedQuestsLoadBackAndUnfitRecordsStayInTheSaveWhileAFreshQuestTakesTheirPlace) {
  // Three records cover the three outcomes of loading: one fits its row, one has no row at all,
  // and one carries goal data of another kind than its row's goal.
  auto kept = std::make_shared<QuestsModel::QuestData>();
  kept->Id = "Q_0_02";
  kept->SerializedState = "8";
  kept->GoalData = std::make_shared<EventTracker_Tile<PlayEvent_GetKiosk>::Data>();
  auto gone = std::make_shared<QuestsModel::QuestData>();
  gone->Id = "Q_0_77";
  gone->SerializedState = "4";
  gone->GoalData = std::make_shared<EventTracker_Tile<PlayEvent_GetKiosk>::Data>();
  auto unfit = std::make_shared<QuestsModel::QuestData>();
  unfit->Id = "Q_0_03";
  unfit->SerializedState = "4";
  // The row for Q_0_03 has a GetKiosk goal, so Win data cannot be loaded into it.
  unfit->GoalData = std::make_shared<EventTracker_Win::Data>();
  for (const auto& record : {kept, gone, unfit}) world.storage->AddQuestData(record);

  StartRun({Closed("Q_0_02"), Closed("Q_0_03")});
  // The goal data is freshly made and holds no purchase, while the row asks for one kiosk, so
  // Completed cannot stand.
  EXPECT_EQ(Find("Q_0_02")->state(), EQuestState::Active)
      << "loaded from its record as Completed, and active again since its goal is not met";
  EXPECT_EQ(Find("Q_0_03")->state(), EQuestState::Started) << "made fresh from the table";
  EXPECT_EQ(world.storage->Get("Q_0_77"), gone) << "a record without a definition stays";
  // Both checks compare pointers: the orphan must be the very same record, and the unfit one must
  // have been replaced by another object.
  EXPECT_NE(world.storage->Get("Q_0_03"), unfit) << "the fresh quest's record took the unfit one's place";
}

TEST_F(QuestManagerTest, AFourthTriggeredQuestWaitsAndEachClaimActivatesTheNextInSortOrder) {
  engine::LogCapture log;
  // The Q_3 rows count as the current district's only with this index, so it has to be set before
  // the run.
  world.trackers.districts->index = 3;
  StartRun({Open("Q_3_01"), Open("Q_3_02"), Open("Q_3_03")});
  harness.RunFrames(4);
  ASSERT_EQ(InState(EQuestState::Active).size(), 3u);
  // This changes only what the provider lists. Init is not run again, so the three new quests are
  // built and added by hand and the active ones stay as they are.
  world.SetRows({Open("Q_3_01"), Open("Q_3_02"), Open("Q_3_03"), Open("AQ_3_01"), Open("SQ_3_02"), Open("Q_3_05")});
  for (const char* id : {"AQ_3_01", "SQ_3_02", "Q_3_05"}) {
    auto quest = std::make_shared<Quest>(manager);
    quest->Init(world.quests->GetQuestInfo(id));
    // The quest is added before Start so that the manager already lists it when its trigger, met
    // at value 0, fires.
    manager->AddQuest(quest);
    quest->Start();
  }
  EXPECT_TRUE(log.Contains("[QuestManager]: return check quest completion since active quests count >= 3 or is in dialogue!"));
  // The three active slots are taken, so the newcomers stay Triggered. They are listed here in the
  // order they were added, which is the reverse of the order they will be activated in.
  EXPECT_EQ(InState(EQuestState::Triggered), (std::vector<std::string>{"AQ_3_01", "SQ_3_02", "Q_3_05"}));

  std::vector<std::string> order;
  // Each claim removes one active quest and so frees one slot. No frame is run in between, so the
  // next quest has to become active within CompleteQuest itself.
  for (const char* claimed : {"Q_3_01", "Q_3_02", "Q_3_03"}) {
    manager->CompleteQuest(claimed, true, false);
    // Quests activated by an earlier claim are still active in later rounds, so an id is recorded
    // only the first time it is seen.
    for (const char* id : {"Q_3_05", "SQ_3_02", "AQ_3_01"})
      if (Find(id) && Find(id)->state() == EQuestState::Active &&
          std::find(order.begin(), order.end(), id) == order.end())
        order.push_back(id);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Q_3_05", "SQ_3_02", "AQ_3_01"}));
}

TEST_F(QuestManagerTest, TheQueueSortsByKindThenByTheIdsDigits) {
  world.SetRows({Closed("AQ_3_01"), Closed("Q_4_01"), Closed("SQ_3_02"), Closed("Q_3_10"), Closed("XQ_1_01"),
                 Closed("BQ_2_01"), Closed("Q_3_05")});
  for (const auto& info : world.quests->infos) {
    auto quest = std::make_shared<Quest>(manager);
    quest->Init(info);
    // The quests are added but never started, so the order comes from their ids alone and not from
    // their states.
    manager->AddQuest(quest);
  }
  std::vector<std::string> sorted;
  for (const auto& quest : manager->SortedQuests()) sorted.push_back(quest->info()->Id());
  // Kind outranks digits: SQ_3_02 follows Q_4_01 although 302 is below 401. Within one kind the
  // digits decide, so the Q quests run 305, 310, 401.
  EXPECT_EQ(sorted, (std::vector<std::string>{"XQ_1_01", "Q_3_05", "Q_3_10", "Q_4_01", "SQ_3_02", "BQ_2_01", "AQ_3_01"}));
}

TEST_F(QuestManagerTest, OneCheckCompletesOneQuestAndEachIsAnnouncedOnce) {
  StartRun({Open("Q_0_01"), Open("Q_0_02")});
  harness.RunFrames(4);
  ASSERT_EQ(InState(EQuestState::Active), (std::vector<std::string>{"Q_0_01", "Q_0_02"}));
  std::vector<std::string> completed;
  manager->QuestCompleted.Subscribe([&](Quest& quest) { completed.push_back(quest.info()->Id()); });
  // The purchase counts towards both goals, but no quest completes while the tutorial is active.
  // That leaves two met goals waiting, so the checks below can be made one at a time.
  world.tutorial->active = true;
  BuyKiosk();
  world.tutorial->active = false;
  engine::LogCapture log;
  // Both goals are met, yet one call completes only Q_0_01. Q_0_02 needs the second call.
  manager->CheckQuestCompletion();
  EXPECT_EQ(InState(EQuestState::Completed), (std::vector<std::string>{"Q_0_01"}));
  manager->CheckQuestCompletion();
  EXPECT_EQ(InState(EQuestState::Completed), (std::vector<std::string>{"Q_0_01", "Q_0_02"}));
  EXPECT_TRUE(log.Contains("[QuestManager]: quest Q_0_01 has been completed!"));

  // A goal met by a tracker report completes the quest at once, and the check announces it.
  manager->ForceStartQuest("Q_0_01");
  // Q_0_01 was started over, so this purchase completes it a second time and adds a third
  // announcement. Q_0_02 is completed already and is not announced again.
  BuyKiosk();
  EXPECT_EQ(completed, (std::vector<std::string>{"Q_0_01", "Q_0_02", "Q_0_01"}));
  manager->CompleteQuest(manager->Quests().front(), true, false);
  EXPECT_EQ(completed.size(), 3u) << "a claim of a completed quest announces nothing again";
}

TEST_F(QuestManagerTest, AClaimPaysOnceWithDetailsByFirstLetterAndAnnouncesCompleteBeforeClaim) {
  // The catalogue has to know the reward ids before the definitions are built from the rows.
  world.lootboxes->ids = {"RUB_S", "Exp_S"};
  auto main = Open("Q_0_01");
  main.Rewards = "RUB_S, Exp_S";
  main.DialogueId2 = "DQ_end";
  AddDialogue("DQ_end");
  auto business = Open("BQ_0_02");
  business.Rewards = "RUB_S";
  auto other = Open("XQ_0_01");
  other.Rewards = "RUB_S";
  StartRun({main, business, other, Open("SQ_0_03")});
  harness.RunFrames(4);
  std::vector<std::string> events;
  // The handlers are registered under the fixture's address, the same key that the Unsubscribe
  // calls at the end use.
  MEvent::Subscribe<PlayEvent_QuestComplete>(this, [&](const PlayEvent_QuestComplete& e) { events.push_back("complete " + e.questID); });
  MEvent::Subscribe<PlayEvent_ClaimReward>(this, [&](const PlayEvent_ClaimReward& e) {
    events.push_back("claim " + std::to_string(static_cast<int>(e.sourceType)));
  });

  engine::LogCapture log;
  // The end dialogue opens first and holds the payment back. The second call arrives while that
  // claim is still pending and is refused, so finishing the dialogue leaves exactly one claim.
  manager->CompleteQuest("Q_0_01", true, false);
  manager->CompleteQuest("Q_0_01", true, false);
  EXPECT_TRUE(log.ContainsPart("is being claimed already; claim refused."));
  world.hud->Finish();
  EXPECT_EQ(world.rewards->claims.size(), 1u);
  EXPECT_EQ(events, (std::vector<std::string>{"complete Q_0_01", "claim 2"}));
  EXPECT_EQ(world.rewards->claims[0].ids, (std::vector<std::string>{"RUB_S", "Exp_S"}));
  EXPECT_FALSE(world.rewards->claims[0].silent);
  // There is one context per reward id. The detail follows the first letter of the quest id: Q
  // gives Main, B gives Business, and X gives Quest.
  EXPECT_EQ(world.rewards->claims[0].contexts[0].MechanicDetail, EMechanicDetail::Main);
  EXPECT_EQ(world.rewards->claims[0].contexts[1].ObjectName, "Q_0_01");
  EXPECT_EQ(Find("Q_0_01"), nullptr);
  EXPECT_EQ(world.storage->Get("Q_0_01"), nullptr);

  // These quests have no end dialogue, so the claims are made within the calls. Passing false as
  // the second argument makes a claim silent, where true above did not.
  manager->CompleteQuest("BQ_0_02", false, false);
  manager->CompleteQuest("XQ_0_01", false, false);
  manager->CompleteQuest("SQ_0_03", false, false);
  ASSERT_EQ(world.rewards->claims.size(), 4u);
  EXPECT_TRUE(world.rewards->claims[1].silent);
  EXPECT_EQ(world.rewards->claims[1].contexts[0].MechanicDetail, EMechanicDetail::Business);
  EXPECT_EQ(world.rewards->claims[2].contexts[0].MechanicDetail, EMechanicDetail::Quest);
  EXPECT_TRUE(world.rewards->claims[3].contexts.empty()) << "a quest without rewards claims an empty list";
  manager->CompleteQuest("Q_9_99", true, false);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[QuestManager]: Can't find quest with id: Q_9_99"));
  // The handlers hold a reference to the local events vector, so they must be removed before the
  // test returns.
  MEvent::Unsubscribe<PlayEvent_QuestComplete>(this);
  MEvent::Unsubscribe<PlayEvent_ClaimReward>(this);
}

TEST_F(QuestManagerTest, ADialogueAskedForWhileOneIsOpenWaitsForItAndUnknownOnesRunTheirCallbackAtOnce) {
  auto first = Open("Q_0_01");
  first.DialogueId1 = "D_a";
  auto second = Open("Q_0_02");
  second.DialogueId1 = "D_b";
  auto third = Open("Q_0_03");
  // No dialogue with this id is ever added, so the lookup for it will fail.
  third.DialogueId1 = "D_missing";
  AddDialogue("D_a");
  AddDialogue("D_b");
  world.SetRows({first, second, third});
  manager->ForceStartQuest("Q_0_01");
  // Both quests want a dialogue, but D_a is still open, so D_b is queued and not shown over it.
  manager->ForceStartQuest("Q_0_02");
  EXPECT_EQ(world.hud->OpenedIds(), (std::vector<std::string>{"D_a"}));
  std::vector<std::string> started;
  MEvent::Subscribe<PlayEvent_QuestStarted>(this, [&](const PlayEvent_QuestStarted& e) { started.push_back(e.questID); });
  // Finishing D_a reports Q_0_01 as started and opens D_b in the same call, with no frame run.
  // PlayEvent_QuestStarted therefore comes at the end of a start dialogue, not at the forced
  // start.
  world.hud->Finish();
  EXPECT_EQ(world.hud->OpenedIds(), (std::vector<std::string>{"D_a", "D_b"}));
  world.hud->Finish();
  EXPECT_EQ(started, (std::vector<std::string>{"Q_0_01", "Q_0_02"})) << "no finish is lost";
  // There is no window to finish for the missing dialogue, so the started event arrives inside
  // this call.
  manager->ForceStartQuest("Q_0_03");
  EXPECT_EQ(started.back(), "Q_0_03");
  MEvent::Unsubscribe<PlayEvent_QuestStarted>(this);
}

TEST_F(QuestManagerTest, ATutorialFreezesQuestsUntilTwoFramesAfterItEnds) {
  StartRun({Open("Q_0_01")});
  harness.RunFrames(4);
  world.tutorial->active = true;
  // The purchase is made while quests are frozen: it counts for the goal, but the quest stays
  // Active until the delayed check.
  BuyKiosk();
  EXPECT_EQ(Find("Q_0_01")->state(), EQuestState::Active);
  world.tutorial->active = false;
  MEvent::Trigger(PlayEvent_PassTutor{});
  // One frame after the event the quest is still Active. The two further frames take it past the
  // delay, and it completes without another purchase.
  harness.RunFrames(1);
  EXPECT_EQ(Find("Q_0_01")->state(), EQuestState::Active);
  harness.RunFrames(2);
  EXPECT_EQ(Find("Q_0_01")->state(), EQuestState::Completed);
}

TEST_F(QuestManagerTest, AQuestTriggeredWhileTheHeroIsBusyWaitsForAStopOffAnUntakenFight) {
  // The hero must be busy before the run starts, or the quest would be activated during it.
  world.board->heroBusy = true;
  StartRun({Open("Q_0_01")});
  harness.RunFrames(4);
  EXPECT_EQ(Find("Q_0_01")->state(), EQuestState::Triggered);
  world.board->heroBusy = false;
  // The two addresses serve only to tell the tiles apart. No MapTile lies behind them, so nothing
  // called from here may dereference them.
  MapTile* fight = reinterpret_cast<MapTile*>(0x10);
  MapTile* plain = reinterpret_cast<MapTile*>(0x20);
  world.board->untakenFights = {fight};
  // The hero is free again, but that alone does not release the quest: a stop on a tile listed in
  // untakenFights keeps it waiting, and a stop on another tile is needed.
  world.board->stopped.Raise(fight);
  harness.RunFrames(3);
  EXPECT_EQ(Find("Q_0_01")->state(), EQuestState::Triggered) << "stopped on a fight still to take";
  world.board->stopped.Raise(plain);
  harness.RunFrames(3);
  EXPECT_EQ(Find("Q_0_01")->state(), EQuestState::Active);
}

TEST_F(QuestManagerTest, AQuestTriggeredDuringTheMiniGamesWaitsUntilTheHudLeavesThem) {
  auto& hudObject = engine::GameObject::Create("Hud");
  world.hudState->hudObject = &hudObject;
  world.hudState->state = EGameUIState::Minigames;
  StartRun({Open("Q_0_01")});
  harness.RunFrames(4);
  EXPECT_EQ(Find("Q_0_01")->state(), EQuestState::Triggered);
  // A change that ends in the mini-games again must not use up the retry, because the following
  // change to another state still has to activate the quest.
  world.hudState->Set(EGameUIState::Minigames);
  harness.RunFrames(3);
  EXPECT_EQ(Find("Q_0_01")->state(), EQuestState::Triggered) << "still in the mini-games";
  world.hudState->Set(EGameUIState::Vovurido);
  harness.RunFrames(3);
  EXPECT_EQ(Find("Q_0_01")->state(), EQuestState::Active);
  // A subscription left behind would let later HUD changes run the retry again.
  EXPECT_EQ(world.hudState->changed.SubscriberCount(), 0u) << "the retry leaves once it has run";
}

TEST_F(QuestManagerTest, WipesKeepGlobalQuestsTheDistrictsAndItsWayIn) {
  world.trackers.districts->index = 5;
  auto global = Closed("G_1");
  global.MapId = "G";
  // Each row tests one rule for district 5: its own quest, a global one with MapId "G", a district
  // 4 quest whose goal is reaching map 5, and a plain district 4 quest. Only the last is wiped.
  world.SetRows({Closed("Q_5_01"), global, Row("Q_4_09", "ReachMap", "", 99, "ReachMap", "", 5), Closed("Q_4_02")});
  for (auto& info : world.quests->infos) {
    auto quest = std::make_shared<Quest>(manager);
    quest->Init(info);
    manager->AddQuest(quest);
  }
  engine::LogCapture log;
  manager->WipeQuestsByMapId(5);
  std::vector<std::string> left;
  for (const auto& quest : manager->Quests()) left.push_back(quest->info()->Id());
  EXPECT_EQ(left, (std::vector<std::string>{"Q_5_01", "G_1", "Q_4_09"}));
  // The quests were never started, hence the state None in the message.
  EXPECT_TRUE(log.Contains("QuestManager: Wiping quest: Q_4_02 with state: None"));
  EXPECT_EQ(world.storage->Get("Q_4_02"), nullptr);
}

TEST_F(QuestManagerTest, ABoardSlowToPlaceItsTilesIsAwaitedPastTheTimeoutWithOneWarning) {
  // The saved quest gives the load a goal to recount, and that needs the tiles on the board.
  auto saved = std::make_shared<QuestsModel::QuestData>();
  saved->Id = "Q_0_01";
  saved->SerializedState = "8";
  saved->GoalData = std::make_shared<EventTracker_Tile<PlayEvent_GetKiosk>::Data>();
  world.storage->AddQuestData(saved);
  world.board->loaded = false;
  world.SetRows({Row("Q_0_01", "ReachMap", "", 0, "GetKiosk", "", 1)});
  engine::LogCapture log;
  manager->Init();
  // Runs past the manager's own limit, so the timeout is reached while the board is still not
  // loaded.
  harness.RunFor(QuestManager::TimeToInitMapTiles + 5);
  EXPECT_TRUE(manager->Quests().empty()) << "nothing is recounted on a board without tiles";
  int timeouts = 0;
  // The comparison adds 1 for each warning that mentions the timeout. Exactly one is expected
  // although the wait goes on after it.
  for (const auto& line : log.Lines(engine::LogType::Warning)) timeouts += line.find("Timeout") != std::string::npos;
  EXPECT_EQ(timeouts, 1);
  world.board->loaded = true;
  // The wait was not given up at the timeout, so the quest loads once the tiles are there, without
  // a second Init.
  harness.RunFrames(2);
  ASSERT_TRUE(Find("Q_0_01"));
}

}  // namespace quest_manager_tests
