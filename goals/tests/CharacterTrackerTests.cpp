/*
 * Checks the goal trackers for cards, fights, the shop, the home, minigames, quests and levels. As
 * on the board side, helpers send play events through MEvent to trackers made by TrackerWorld, and
 * the results are read from Progress(), world.callbacks or the tracker's data. The later tests
 * fill the world's records, roster, save or home scene first and then activate a tracker to see
 * which source it recounts from. The captured log covers goal lists that cannot be used as
 * written.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/LogCapture.h"
#include "goals/tests/TrackerWorld.h"
#include "goals/trackers/CharacterTrackers.h"

namespace character_tracker_tests {

using tracker_world::TrackerWorld;
using T = EEventTrackerType;

void Fight(EFightType type, EFightResult result) {
  PlayEvent_Fight e;
  e.battleType = type;
  e.result = result;
  MEvent::Trigger(e);
}
// The result is set to Victory here, so the boss id is the only thing that varies between calls.
void Boss(int id) {
  PlayEvent_WinBoss e;
  e.result = EFightResult::Victory;
  e.bossId = id;
  MEvent::Trigger(e);
}
// Also a victory in each call; the two card counts tell whether the player was outnumbered.
void Small(int player, int enemy) {
  PlayEvent_WinSmall e;
  e.result = EFightResult::Victory;
  e.playerDromakCount = player;
  e.enemyDromakCount = enemy;
  MEvent::Trigger(e);
}
// Puts number into whichever of level, rank, levelsUpgraded and count the event type has, so its
// meaning depends on E: Card<PlayEvent_UpgradeDromak>(1, 4) gives a level, for example. The member
// checks rely on E being a template parameter.
template <class E>
void Card(int id, int number) {
  E e;
  e.dromakID = id;
  if constexpr (requires { e.level; }) e.level = number;
  if constexpr (requires { e.rank; }) e.rank = number;
  if constexpr (requires { e.levelsUpgraded; }) e.levelsUpgraded = number;
  if constexpr (requires { e.count; }) e.count = number;
  MEvent::Trigger(e);
}
void Shop(const std::string& id) {
  PlayEvent_BuyInShop e;
  e.productInfo.ID = id;
  MEvent::Trigger(e);
}
void Home(int furniture, int level) {
  PlayEvent_UpgradeHome e;
  e.furnitureID = furniture;
  e.level = level;
  MEvent::Trigger(e);
}
void Claim(ERewardSourceType source) {
  PlayEvent_ClaimReward e;
  e.sourceType = source;
  MEvent::Trigger(e);
}
void Minigame(EMinigameType type) {
  PlayEvent_PlayMinigames e;
  e.minigameType = type;
  MEvent::Trigger(e);
}
void Quest(const std::string& id) {
  PlayEvent_QuestComplete e;
  e.questID = id;
  MEvent::Trigger(e);
}
// Unlike the other quest events, this one carries a progress of its own, which the tracker takes
// over instead of counting events.
void Ready(const std::string& id, float progress) {
  PlayEvent_QuestReadyToComplete e;
  e.questID = id;
  e.progress = progress;
  MEvent::Trigger(e);
}
void Tutor(const std::string& name) {
  PlayEvent_PassTutor e;
  e.tutorialName = name;
  MEvent::Trigger(e);
}
void Started(const std::string& id) {
  PlayEvent_QuestStarted e;
  e.questID = id;
  MEvent::Trigger(e);
}

// The log capture is declared after the world, so it is constructed second and destroyed first.
// Messages written while a test makes and runs its trackers can be checked through it.
class CharacterTrackerTest : public ::testing::Test {
 protected:
  TrackerWorld world;
  engine::LogCapture log;
};

TEST_F(CharacterTrackerTest, EachKindCountsItsEventsIntoItsProgress) {
  struct Row {
    std::string name;
    T type;
    std::string item;
    int goal;
    std::function<void()> events;
    // Whether it may exceed 1 depends on the kind: some rows expect a cap at the goal, while
    // others expect values such as 1.5.
    float progress;
    int callbacks;
  };
  // Kinds with a list mostly average the share of each key, but UpgradeHome adds its listed
  // furniture together. A goal of 0 gives progress 0 in the rows that use it for a counting kind,
  // though the event still notifies.
  const std::vector<Row> rows = {
      {"None notifies but never progresses", T::None, "", 1, [] { MEvent::Trigger(PlayEvent_None{}); }, 0.0f, 1},
      {"RecieveDromak of listed cards", T::RecieveDromak, "5,7", 1,
       [] {
         // Card 7 arrives three times against a goal of 1 and counts as full, while card 5 is
         // still at 0: (0 + 1) / 2 = 0.5. Card 9 is not listed and causes no callback.
         Card<PlayEvent_RecieveDromak>(7, 3);
         Card<PlayEvent_RecieveDromak>(9, 1);
       },
       0.5f, 1},
      // Without a roster the catch-all counts the upgraded card's levels above its first.
      {"UpgradeDromak raises the catch-all only", T::UpgradeDromak, "", 10,
       [] {
         // Level 4 is 3 above the first level. Card 2 at level 3 is only 2 above it, which does
         // not beat that, so progress stays at 3 / 10 and the second event does not notify.
         Card<PlayEvent_UpgradeDromak>(1, 4);
         Card<PlayEvent_UpgradeDromak>(2, 3);
       },
       0.3f, 1},
      {"UpgradeDromak past the goal", T::UpgradeDromak, "", 10,
       [] {
         Card<PlayEvent_UpgradeDromak>(1, 4);
         Card<PlayEvent_UpgradeDromak>(2, 3);
         // Level 11 is 10 above the first and replaces the 3, filling the goal. The highest card
         // counts here, not the sum of the cards.
         Card<PlayEvent_UpgradeDromak>(3, 11);
       },
       1.0f, 2},
      {"MergeDromak of a listed card", T::MergeDromak, "4", 3, [] { Card<PlayEvent_MergeDromak>(4, 2); }, 2.0f / 3, 1},
      {"UpgradeDromak_Levels of any card", T::UpgradeDromak_Levels, "", 4,
       [] {
         // Here the upgraded levels do add up, across cards and without a cap: (3 + 3) / 4 = 1.5.
         Card<PlayEvent_UpgradeDromak_Levels>(1, 3);
         Card<PlayEvent_UpgradeDromak_Levels>(2, 3);
       },
       1.5f, 2},
      {"UpgradeDromak_Levels of listed cards", T::UpgradeDromak_Levels, "1,2", 4,
       [] {
         // Card 1 has 2 of 4 levels and card 2 none: (0.5 + 0) / 2 = 0.25. Card 3 is not listed.
         Card<PlayEvent_UpgradeDromak_Levels>(1, 2);
         Card<PlayEvent_UpgradeDromak_Levels>(3, 5);
       },
       0.25f, 1},
      {"UpgradeDromak_Levels without a goal", T::UpgradeDromak_Levels, "", 0,
       [] { Card<PlayEvent_UpgradeDromak_Levels>(1, 2); }, 0.0f, 1},
      {"Upgrade_N_Dromaks_Levels short of N", T::Upgrade_N_Dromaks_Levels, "3", 2,
       [] {
         // The item is the number of cards wanted and the goal is what each must reach. Cards 1
         // and 2 reach 2 but card 3 stops at 1, so 2 of 3 count, although all three events notify.
         Card<PlayEvent_Upgrade_N_Dromaks_Levels>(1, 2);
         Card<PlayEvent_Upgrade_N_Dromaks_Levels>(2, 2);
         Card<PlayEvent_Upgrade_N_Dromaks_Levels>(3, 1);
       },
       2.0f / 3, 3},
      {"Upgrade_N_Dromaks_Levels beyond N", T::Upgrade_N_Dromaks_Levels, "3", 2,
       [] {
         // A fourth card beyond the three asked for still counts, giving 4 / 3.
         for (int id = 1; id <= 4; ++id) Card<PlayEvent_Upgrade_N_Dromaks_Levels>(id, 2);
       },
       4.0f / 3, 4},
      {"Upgrade_N_Dromaks_Levels without a number", T::Upgrade_N_Dromaks_Levels, "x", 2,
       [] { Card<PlayEvent_Upgrade_N_Dromaks_Levels>(1, 2); }, 0.0f, 1},
      {"Win of listed fight types", T::Win, "Attack, bossfight", 2,
       [] {
         // Defeats and unlisted fight types are ignored. Attack has 2 of 2 and Bossfight 1 of 2,
         // so the average is (1 + 0.5) / 2 = 0.75, with one callback for each of the three
         // victories that count.
         Fight(EFightType::Attack, EFightResult::Defeat);
         Fight(EFightType::Attack, EFightResult::Victory);
         Fight(EFightType::Attack, EFightResult::Victory);
         Fight(EFightType::Bossfight, EFightResult::Victory);
         Fight(EFightType::Raid, EFightResult::Victory);
       },
       0.75f, 3},
      {"WinBoss of another boss", T::WinBoss, "12", 1, [] { Boss(11); }, 0.0f, 0},
      {"WinBoss of its boss", T::WinBoss, "12", 1, [] { Boss(12); }, 1.0f, 1},
      {"WinSmall counts only outnumbered victories", T::WinSmall, "", 2,
       [] {
         // Winning 3 against 5 counts; winning 5 against 3 notifies but adds nothing, so progress
         // is 1 / 2 after 2 callbacks.
         Small(3, 5);
         Small(5, 3);
       },
       0.5f, 2},
      {"WinSmall without a goal", T::WinSmall, "", 0, [] { Small(3, 5); }, 0.0f, 1},
      {"BuyInShop of two products", T::BuyInShop, "gems_1, pack", 1,
       [] {
         // One of the two listed products was bought, hence 0.5. The space after the comma in the
         // list does not matter.
         Shop("pack");
         Shop("other");
       },
       0.5f, 1},
      {"UpgradeHome sums the listed furniture", T::UpgradeHome, "3,4", 10,
       [] {
         // The levels of the listed pieces are summed, 5 + 5 = 10, and not averaged. Piece 8 is
         // not listed, so its level 9 is left out.
         Home(3, 5);
         Home(4, 5);
         Home(8, 9);
       },
       1.0f, 2},
      {"UpgradeHome without a goal", T::UpgradeHome, "", 0, [] { Home(1, 5); }, 0.0f, 1},
      {"ClaimReward of a listed source", T::ClaimReward, "quest", 2,
       [] {
         Claim(ERewardSourceType::Quest);
         Claim(ERewardSourceType::Fight);
       },
       0.5f, 1},
      {"ClaimReward of any source", T::ClaimReward, "", 2,
       [] {
         Claim(ERewardSourceType::Quest);
         Claim(ERewardSourceType::Fight);
       },
       1.0f, 2},
      {"PlayMinigames of any game", T::PlayMinigames, "", 2,
       [] {
         // Three games against a goal of 2 give 1.5, since this kind does not stop at its goal.
         for (int i = 0; i < 3; ++i) Minigame(EMinigameType::Lottery);
       },
       1.5f, 3},
      {"PlayMinigames without a goal", T::PlayMinigames, "", 0, [] { Minigame(EMinigameType::Lottery); }, 0.0f, 1},
      {"PlayMinigames of a listed game", T::PlayMinigames, "fortunewheel", 2,
       [] {
         Minigame(EMinigameType::FortuneWheel);
         Minigame(EMinigameType::Lottery);
       },
       0.5f, 1},
      {"PlayMinigames of names that do not parse", T::PlayMinigames, "Darts", 1,
       [] { Minigame(EMinigameType::Lottery); }, 0.0f, 0},
      {"QuestComplete of listed quests", T::QuestComplete, "q1,q2", 1, [] { Quest("q2"); Quest("q3"); }, 0.5f, 1},
      {"QuestComplete of any quest", T::QuestComplete, "", 2, [] { Quest("q2"); Quest("q3"); }, 1.0f, 2},
      {"QuestReadyToComplete", T::QuestReadyToComplete, "Q", 1,
       [] {
         // The three events lead to a single callback, and progress ends at the 1.0 last sent for
         // Q.
         Ready("Q", 0.5f);
         Ready("R", 0.9f);
         Ready("Q", 1.0f);
       },
       1.0f, 1},
      {"QuestStarted", T::QuestStarted, "Q", 1, [] { Started("R"); Started("Q"); }, 0.0f, 1},
      {"PassTutor", T::PassTutor, "A", 1, [] { Tutor("B"); Tutor("A"); }, 1.0f, 1},
      {"BattlePassHUDButtonFirstShow", T::BattlePassHUDButtonFirstShow, "", 0,
       [] { MEvent::Trigger(PlayEvent_BattlePassHUDButtonFirstShow{}); }, 1.0f, 1},
      {"OpenDistrictSelection", T::OpenDistrictSelection, "", 0,
       [] { MEvent::Trigger(PlayEvent_OpenDistrictSelection{}); }, 1.0f, 1},
      {"Authority adds its events", T::Authority, "", 50,
       [] {
         // The event's authority is an amount to add, 10 / 50 = 0.2, not a new total.
         PlayEvent_Authority e;
         e.authority = 10;
         MEvent::Trigger(e);
       },
       0.2f, 1},
      {"ReachLevel notifies on every event", T::ReachLevel, "", 5, [] { MEvent::Trigger(PlayEvent_ReachLevel{}); },
       0.2f, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // One world serves the whole table, so callbacks from earlier rows must not be counted again.
    world.callbacks = 0;
    auto tracker = world.Make(row.type, row.item, row.goal);
    ASSERT_NE(tracker, nullptr);
    tracker->Activate(true);
    row.events();
    EXPECT_FLOAT_EQ(tracker->Progress(), row.progress);
    EXPECT_EQ(world.callbacks, row.callbacks);
    tracker->Deactivate();
  }
}

TEST_F(CharacterTrackerTest, TheCardKindsRecountTheRosterForTheCatchAllAndTheCardRecordsForListedCards) {
  // Listed cards are read from this record: for card 5 the counts are 1 received, level 4 and rank
  // 2. Card 7 has no record and counts as 0.
  world.cardRecords->cards[5] = DromakData(1, 4, 3, 2);
  // The tuples are id, level and rank. The catch-all goals read this roster: three cards give 3
  // for RecieveDromak, and the levels above the first add up to 3 + 8 + 0 = 11 for UpgradeDromak.
  for (const auto& [id, level, rank] : std::vector<std::tuple<int, int, int>>{{5, 4, 2}, {8, 9, 1}, {2, 1, 3}}) {
    DromakCard card;
    card.ID = id;
    card.level = level;
    card.rank = rank;
    world.roster->cards.push_back(card);
  }
  struct Row {
    T type;
    std::string item;
    std::vector<int> counts;
  };
  const std::vector<Row> rows = {
      {T::RecieveDromak, "5,7", {1, 0}}, {T::RecieveDromak, "", {3}}, {T::UpgradeDromak, "5", {4}},
      {T::UpgradeDromak, "", {11}},      {T::MergeDromak, "5", {2}},  {T::MergeDromak, "", {3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::Enum::ToString(row.type) + " " + row.item);
    auto tracker = world.Make(row.type, row.item, 10, "all");
    // Counted progress is replaced by the recount, never wiped to 0.
    tracker->Activate(true);
    // Stays empty if the data has none of the three types, and then the comparison fails, because
    // each row expects at least one count.
    std::vector<int> counts;
    if (auto got = std::dynamic_pointer_cast<EventTracker_RecieveDromak::Data>(tracker->GetData())) {
      counts = got->dromaks.Values();
    } else if (auto levels = std::dynamic_pointer_cast<EventTracker_UpgradeDromak::Data>(tracker->GetData())) {
      counts = levels->dromaks.Values();
    } else if (auto ranks = std::dynamic_pointer_cast<EventTracker_MergeDromak::Data>(tracker->GetData())) {
      counts = ranks->dromaks.Values();
    }
    EXPECT_EQ(counts, row.counts);
  }
}

TEST_F(CharacterTrackerTest, WinAndQuestCompleteRecountFromTheDistrictRecords) {
  // These three wins lie outside the "Map1" scope used below and must not be counted.
  world.battleRecords->districts[0][EFightType::Attack] = BattleData(3, 1);
  world.battleRecords->districts[1][EFightType::Attack] = BattleData(2, 0);
  world.battleRecords->districts[1][EFightType::Bossfight] = BattleData(1, 0);
  // District 1 holds 2 attack wins and 1 boss win against a goal of 4 each: (2 / 4 + 1 / 4) / 2 =
  // 3 / 8.
  auto wins = world.Make(T::Win, "attack,bossfight", 4, "Map1");
  wins->Activate(true);
  EXPECT_FLOAT_EQ(wins->Progress(), 3.0f / 8);

  world.completedRecords->districts[0] = {"q1"};
  world.completedRecords->districts[2] = {"q9"};
  // The spaces are trimmed and the empty entry is dropped, which leaves three quests. Only q1 is
  // completed, so the recount gives 1 / 3.
  auto quests = world.Make(T::QuestComplete, "q1, q2,,q3", 1);
  // QuestComplete recounts whenever it is asked, also without a scope.
  quests->Activate(true);
  EXPECT_FLOAT_EQ(quests->Progress(), 1.0f / 3);
  // Activating without asking for a recount keeps the 1 / 3, and the event for q2 then builds on
  // it.
  quests->Activate(false);
  Quest("q2");
  EXPECT_FLOAT_EQ(quests->Progress(), 2.0f / 3);
  // Only q9 was completed in district 2, and without a list it counts as one of the four wanted.
  auto any = world.Make(T::QuestComplete, "", 4, "Map2");
  any->Activate(true);
  EXPECT_FLOAT_EQ(any->Progress(), 0.25f);
}

TEST_F(CharacterTrackerTest, UpgradeHomeRecountsFromTheHomeSceneElseTheSaveElseKeepsItsNumber) {
  auto catchAll = world.Make(T::UpgradeHome, "", 10, "all");
  catchAll->Activate(false);
  // Level 6 against a goal of 10 sets the 0.6 that the following steps have to keep.
  Home(1, 6);
  // Neither a home scene nor saved rooms: the counted value stays.
  catchAll->Activate(true);
  EXPECT_FLOAT_EQ(catchAll->Progress(), 0.6f);
  // Level 4 is below the 6 already counted, so it neither changes progress nor notifies. The
  // single callback is from the first upgrade, which shows that the activation in between did not
  // call back either.
  Home(2, 4);
  EXPECT_EQ(world.callbacks, 1);
  EXPECT_FLOAT_EQ(catchAll->Progress(), 0.6f);

  // Once saved rooms exist, the recount takes their highest level even though it is lower:
  // progress falls from 0.6 to 0.3.
  world.homeSave->rooms = true;
  world.homeSave->maxLevel = 3;
  catchAll->Activate(true);
  EXPECT_FLOAT_EQ(catchAll->Progress(), 0.3f);

  // A present home scene goes before the save. Without a list its highest piece counts, 8 / 10;
  // with "3,4" the sum is taken, 5 for piece 3 and 0 for the absent piece 4.
  tracker_world::FakeInterior home;
  home.furniture[3] = 5;
  home.furniture[7] = 8;
  world.board->home = &home;
  catchAll->Activate(true);
  EXPECT_FLOAT_EQ(catchAll->Progress(), 0.8f);
  auto listed = world.Make(T::UpgradeHome, "3,4", 10, "all");
  listed->Activate(true);
  EXPECT_FLOAT_EQ(listed->Progress(), 0.5f);
  // The home scene is a local object while the world belongs to the fixture, so the pointer is
  // cleared before the object goes out of scope.
  world.board->home = nullptr;
}

TEST_F(CharacterTrackerTest, AuthorityTakesTheCurrentValueAtEveryActivation) {
  world.authority->authority = 30;
  auto tracker = world.Make(T::Authority, "", 50);
  tracker->Activate(false);
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.6f);
  // The second activation replaces the 30 with 60 instead of adding to it, and 60 / 50 = 1.2 shows
  // that there is no cap. A goal of 0 gives 0.
  world.authority->authority = 60;
  tracker->Activate(false);
  EXPECT_FLOAT_EQ(tracker->Progress(), 1.2f);
  EXPECT_EQ(world.Make(T::Authority, "", 0)->Progress(), 0.0f);
}

// The level is read without activating the tracker. Level 7 against 5 is capped at 1, and level 2
// gives 0.4. A goal of 0 counts as reached here, unlike the Authority goal of 0.
TEST_F(CharacterTrackerTest, ReachLevelReadsTheHeroLevelAndAGoalOfZeroIsReached) {
  world.hero->level = 7;
  EXPECT_EQ(world.Make(T::ReachLevel, "", 5)->Progress(), 1.0f);
  world.hero->level = 2;
  EXPECT_FLOAT_EQ(world.Make(T::ReachLevel, "", 5)->Progress(), 0.4f);
  EXPECT_EQ(world.Make(T::ReachLevel, "", 0)->Progress(), 1.0f);
}

TEST_F(CharacterTrackerTest, WinBossWithoutANumberLogsAndWaitsForBossZero) {
  // The missing boss id is reported while the tracker is being made, not when a boss event
  // arrives. The id then falls back to 0, so boss 12 is ignored and boss 0 completes the goal.
  auto tracker = world.Make(T::WinBoss, "", 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "WinBoss tracker type requires a boss ID to be specified at goal item."));
  tracker->Activate(false);
  Boss(12);
  EXPECT_EQ(tracker->Progress(), 0.0f);
  Boss(0);
  EXPECT_EQ(tracker->Progress(), 1.0f);
}

TEST_F(CharacterTrackerTest, RepeatedKeysAreCountedOnceWithAWarningNamingTheRow) {
  // Fight types are matched without regard to case, so both spellings are one key and a single
  // victory completes the goal.
  auto fights = world.Make(T::Win, "Attack,attack", 1);
  fights->Activate(false);
  Fight(EFightType::Attack, EFightResult::Victory);
  EXPECT_FLOAT_EQ(fights->Progress(), 1.0f);
  // The entry that is no number is dropped and the repeated 3 is merged, which leaves one piece of
  // furniture: 5 / 5 = 1.0.
  auto home = world.Make(T::UpgradeHome, "3,three,3", 5);
  home->Activate(false);
  Home(3, 5);
  EXPECT_FLOAT_EQ(home->Progress(), 1.0f);
  // The message quotes the repeated key as it was written the second time, in lower case, and
  // names the goal row so that the faulty list can be found.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[EventTracker_Win] row_1: the key \"attack\" is listed more than once and is counted once."))
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[EventTracker_UpgradeHome] row_1: \"three\" is no whole number and is left out of the list."));
}

}  // namespace character_tracker_tests
