/*
 * Checks the controllers that claim a quest automatically once the board can no longer meet its
 * goal. The fixture hands nine goal unlockers and one QuestsUnlockController the same quest list
 * and the same fake board, so replacing the rows or tiles is seen by all of them. A claim is
 * observed through its log line, which is why each test opens its LogCapture before calling the
 * controller. The parameter table covers one quest against one board; the last two tests cover bad
 * input and the batch run, which needs frames to pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "goals/quests/QuestDataProvider.h"
#include "goals/quests/QuestUnlockControllers.h"
#include "goals/quests/QuestsUnlockController.h"
#include "goals/tests/QuestWorld.h"
#include "tests/support/Harness.h"

namespace quest_unlockers_tests {

using quest_world::Row;

// A bare id gives a tile at level 1 that can reach level 5. Cases about levels pass their own
// pair.
QuestBoardTile Tile(std::string id, int level = 1, int maxLevel = 5) { return {std::move(id), level, maxLevel}; }

// The cases fill these lists by position, so changing their order changes the meaning of the
// table. For example, {{}, {}, kTwo} means two captured kiosks and nothing else.
struct Board {
  std::vector<QuestBoardTile> neutralKiosks{}, ownedKiosks{}, capturedKiosks{}, neutralBusinesses{}, ownedBusinesses{};
};

// One quest of a goal kind against a board; whether its unlocker claims it.
struct Case {
  const char* name;
  const char* goal;
  const char* item;
  int value;
  Board board;
  bool claimed;
};

class QuestUnlockersTest : public ::testing::TestWithParam<Case> {
 protected:
  QuestUnlockersTest() {
    // The generic lambda takes a pointer to each concrete unlocker, and push_back turns it into
    // the interface pointer that the list holds.
    const auto& unlock = [this](auto unlocker) { unlockers.push_back(unlocker); };
    unlock(std::make_shared<BuyBusinessUnlockController>(quests, board));
    unlock(std::make_shared<BuyKioskUnlockController>(quests, board));
    unlock(std::make_shared<UpgradeBusinessesUnlockController>(quests, board));
    unlock(std::make_shared<UpgradeKioskUnlockController>(quests, board));
    unlock(std::make_shared<UpgradeBusinessesTotalUnlockController>(quests, board));
    unlock(std::make_shared<UpgradeKioskTotalUnlockController>(quests, board));
    unlock(std::make_shared<GetKioskUnlockController>(quests, board));
    unlock(std::make_shared<ClaimKioskUnlockController>(quests, board));
    unlock(std::make_shared<ReclaimKioskUnlockController>(quests, board));
    // The controller receives the list as filled so far, so a new unlocker has to be added above
    // this line.
    controller = std::make_shared<QuestsUnlockController>(quests, unlockers, board);
  }
  // All five keys are written each time, so lists the board leaves empty clear the tiles of an
  // earlier call.
  void Set(const Board& b) {
    board->tiles[{ETileType::Trade, ETileState::Neutral}] = b.neutralKiosks;
    board->tiles[{ETileType::Trade, ETileState::Acquired}] = b.ownedKiosks;
    board->tiles[{ETileType::Trade, ETileState::Captured}] = b.capturedKiosks;
    board->tiles[{ETileType::Business, ETileState::Neutral}] = b.neutralBusinesses;
    board->tiles[{ETileType::Business, ETileState::Acquired}] = b.ownedBusinesses;
  }
  // The rows go through the real table builder. The list inside the shared provider is replaced,
  // not the provider, so the unlockers built earlier see the new quests. The catalogue is empty
  // because these rows name no rewards.
  void Quests(const std::vector<QuestDataRaw>& rows) {
    quest_world::FakeLootboxes none;
    quests->infos = QuestDataProvider::Build(rows, none);
  }

  testing_support::Harness harness;
  std::shared_ptr<quest_world::ListedQuests> quests = std::make_shared<quest_world::ListedQuests>();
  std::shared_ptr<quest_world::FakeQuestBoard> board = std::make_shared<quest_world::FakeQuestBoard>();
  std::vector<std::shared_ptr<IQuestUnlockController>> unlockers;
  std::shared_ptr<QuestsUnlockController> controller;
};

// The rest of the row is the same for each case, so the outcome depends on the goal and the board
// alone.
TEST_P(QuestUnlockersTest, AQuestIsClaimedOnlyWhenTheBoardCanNoLongerMeetItsGoal) {
  const Case& c = GetParam();
  Quests({Row("Q_0_05", "ReachMap", "", 0, c.goal, c.item, c.value)});
  Set(c.board);
  engine::LogCapture log;
  controller->TryUnlockSingleQuest("Q_0_05");
  // Compares presence with the flag, so a missing claim and an unwanted one both fail, with the
  // whole log in the message.
  EXPECT_EQ(log.ContainsPart("]: Auto unlock quest Q_0_05"), c.claimed) << log.Dump();
  if (c.claimed) {
    // The log line begins with the controller's name in brackets. Only its start is compared, as
    // in "[BuyKiosk" for "[BuyKioskUnlockController]", so there is no closing bracket here.
    EXPECT_TRUE(log.ContainsPart(std::string("[") + c.goal)) << log.Dump();
  }
}

// T1_03 is left out on purpose: it gives the GetKiosk list case an id that is not owned.
const std::vector<QuestBoardTile> kTwo{Tile("T1_01"), Tile("T1_02")};
const std::vector<QuestBoardTile> kThree{Tile("T1_01"), Tile("T1_02"), Tile("T1_03")};

// For the total goals, the levels still open are summed over neutral and owned tiles: 3 + 2 + 2 +
// 2 + 0 = 9 is short of 10 and claims, while 4 + 2 + 2 + 2 = 10 does not. For UpgradeKiosk with
// item 3 and value 5, tiles that can reach level 5 count: a neutral one with maximum 4 leaves two
// of three and claims, with maximum 5 it does not. A GetKiosk list claims only when each listed id
// is owned.
INSTANTIATE_TEST_SUITE_P(
    Goals, QuestUnlockersTest,
    ::testing::Values(
        Case{"BuyKioskEnoughLeft", "BuyKiosk", "", 3, {kThree}, false},
        Case{"BuyKioskTooFewLeft", "BuyKiosk", "", 3, {kTwo}, true},
        Case{"BuyBusinessTooFewLeft", "BuyBusiness", "", 1, {}, true},
        Case{"ClaimKioskTooFewNeutral", "ClaimKiosk", "", 3, {kTwo}, true},
        Case{"ReclaimKioskEnoughCaptured", "ReclaimKiosk", "", 2, {{}, {}, kTwo}, false},
        Case{"ReclaimKioskTooFewCaptured", "ReclaimKiosk", "", 3, {{}, {}, kTwo}, true},
        Case{"UpgradeKioskAllOwnedAtLevelNoneNeutral", "UpgradeKiosk", "", 5, {{}, {Tile("a", 5), Tile("b", 6)}}, true},
        Case{"UpgradeKioskOneOwnedBelow", "UpgradeKiosk", "", 5, {{}, {Tile("a", 5), Tile("b", 4)}}, false},
        Case{"UpgradeKioskNothingOwned", "UpgradeKiosk", "", 5, {}, false},
        Case{"UpgradeKioskTooFewForTheCount", "UpgradeKiosk", "3", 5, {{Tile("n", 0, 4)}, {Tile("a", 1), Tile("b", 2)}},
             true},
        Case{"UpgradeKioskAThirdOwned", "UpgradeKiosk", "3", 5, {{}, {Tile("a", 1), Tile("b", 2), Tile("c", 1)}}, false},
        Case{"UpgradeKioskANeutralReaches", "UpgradeKiosk", "3", 5, {{Tile("n", 0, 5)}, {Tile("a"), Tile("b")}}, false},
        Case{"UpgradeBusinessesTooFew", "UpgradeBusiness", "2", 3, {{}, {}, {}, {}, {Tile("B1_01")}}, true},
        Case{"UpgradeKioskTotalTooFewLevelsLeft", "UpgradeKioskTotal", "", 10,
             {{Tile("n1", 0, 3), Tile("n2", 3, 5)}, {Tile("a", 1, 3), Tile("b", 3, 5), Tile("c", 5, 5)}}, true},
        Case{"UpgradeKioskTotalEnoughLevelsLeft", "UpgradeKioskTotal", "", 10,
             {{Tile("n1", 0, 4), Tile("n2", 3, 5)}, {Tile("a", 1, 3), Tile("b", 3, 5)}}, false},
        Case{"UpgradeBusinessTotalNothingOwned", "UpgradeBusinessTotal", "", 10, {}, false},
        Case{"GetKioskByCountTooFewNeutral", "GetKiosk", "", 2, {{Tile("T1_09")}}, true},
        Case{"GetKioskListedAllOwned", "GetKiosk", "T1_01,T1_02", 2, {{}, kTwo}, true},
        Case{"GetKioskListedOneMissing", "GetKiosk", "T1_01,T1_03", 2, {{}, kTwo}, false},
        Case{"GetKioskSingleIdNeverDecided", "GetKiosk", "T1_01", 1, {{}, kTwo}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

using QuestsUnlockControllerTest = QuestUnlockersTest;

// Three different failures: an item that is not a number, a goal kind without an unlocker, and an
// id that is not in the table. Each logs its own message and claims nothing.
TEST_F(QuestsUnlockControllerTest, BadInputIsLoggedAndLeavesTheQuest) {
  Quests({Row("Q_0_01", "ReachMap", "", 0, "UpgradeKiosk", "three", 5), Row("Q_0_02", "ReachMap", "", 0, "Win", "", 1)});
  Set({{}, {Tile("a", 1)}});
  engine::LogCapture log;
  controller->TryUnlockSingleQuest("Q_0_01");
  controller->TryUnlockSingleQuest("Q_0_02");
  controller->TryUnlockSingleQuest("Q_0_99");
  EXPECT_TRUE(log.Contains("[UpgradeKioskUnlockController]: Goal item could not be parsed."));
  EXPECT_TRUE(log.Contains("[QuestsUnlockController]: Can't find unlock for quest goal type Win"));
  EXPECT_TRUE(log.Contains("[QuestsUnlockController]: Quest data not found for quest ID Q_0_99"));
  EXPECT_FALSE(log.ContainsPart("Auto unlock"));
  // This answer depends on the goal kind having an unlocker, not on the item being readable, so
  // the quest with the item "three" still counts.
  EXPECT_TRUE(controller->IsQuestCouldBeLocked("Q_0_01"));
  EXPECT_FALSE(controller->IsQuestCouldBeLocked("Q_0_02"));
}

TEST_F(QuestsUnlockControllerTest, TheBatchWaitsForTheBoardThenChecksFromTheLastToTheFirst) {
  // No tiles are set, so neither goal of 5 can be met and both quests must be claimed.
  Quests({Row("Q_0_01", "ReachMap", "", 0, "BuyKiosk", "", 5), Row("Q_0_02", "ReachMap", "", 0, "ClaimKiosk", "", 5)});
  board->exists = false;
  engine::LogCapture log;
  // The controller gets a function that returns the ids, and the lambda holds this list by
  // reference, so the list has to live until the last frame has run.
  std::vector<std::string> ids{"Q_0_01", "Q_0_02"};
  controller->UnlockLockedQuests([&ids] { return ids; });
  // Frames pass while the board is missing, to show that the batch keeps waiting instead of giving
  // up or checking early.
  harness.RunFrames(3);
  EXPECT_FALSE(log.ContainsPart("Auto unlock")) << "nothing is checked before the board exists";
  board->exists = true;
  harness.RunFrames(2);
  const std::string dump = log.Dump();
  const auto second = dump.find("[ClaimKioskUnlockController]: Auto unlock quest Q_0_02");
  const auto first = dump.find("[BuyKioskUnlockController]: Auto unlock quest Q_0_01");
  ASSERT_NE(second, std::string::npos) << dump;
  ASSERT_NE(first, std::string::npos) << dump;
  // Positions in the dump follow the order of logging, so a smaller one means the quest was
  // checked earlier.
  EXPECT_LT(second, first);
}

}  // namespace quest_unlockers_tests
