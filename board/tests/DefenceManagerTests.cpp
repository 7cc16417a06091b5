/*
 * Tests how DefenceManager schedules enemy attacks by lap number and turns acquired kiosks into
 * captured ones. The fixture feeds it a balance row through the container and sets the lap total
 * in the player stats; a test then raises the game's lap event or calls GenerateEnemyAttack
 * directly. An attack that succeeds captures kiosks, announces their ids and draws the next lap
 * counting from the current one. The random source is seeded, but the tests expect ranges and
 * counts rather than one particular draw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/DefenceManager.h"
#include "board/Game.h"
#include "board/MapTile_Kiosk.h"
#include "board/tests/TileWorld.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "fight/BattleInfoData.h"
#include "fight/IFightDataProvider.h"

namespace defence_manager_tests {

using board_testing::TileWorldTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The Defence row of district 0 when one is set.
class FakeBalance final : public IFightDataProvider {
 public:
  std::shared_ptr<const BattleInfoData> GetBattleInfo(std::int32_t mapId, EFightType type) const override {
    return mapId == 0 && type == EFightType::Defence ? row : nullptr;
  }
  // laps is the inclusive distance to the next attack, maxOnBoard the number of kiosks that may be
  // captured at one time, and perLap the most one attack takes. The row is replaced, not edited,
  // so a holder of the earlier pointer keeps the old numbers.
  void Set(engine::Vector2Int laps, std::int32_t maxOnBoard, std::int32_t perLap) {
    row = std::make_shared<BattleInfoData>(EFightType::Defence, 0, 0.0f, engine::Vector2{}, engine::Vector2{}, laps,
                                           maxOnBoard, perLap, engine::Vector2{}, engine::Vector2{},
                                           engine::Vector2{1, 1}, engine::Vector2{1, 1});
  }
  // Null stands for a balance without a Defence row; a test sets that directly.
  std::shared_ptr<const BattleInfoData> row;
};

// The board's five kiosks (tiles 1, 3, 6, 8 and 9) under a scheduler with a Defence row.
class DefenceManagerTest : public TileWorldTest {
 protected:
  // The default row means 3 to 5 laps between attacks, at most three captured kiosks and two per
  // attack. Init is left to the tests, since it draws the lap from the total they set and attaches
  // the lap handler.
  DefenceManagerTest() {
    container.BindInstance(std::static_pointer_cast<IFightDataProvider>(balance));
    balance->Set({3, 5}, 3, 2);
    auto& object = engine::GameObject::Create("DefenceManager");
    defence = &object.AddComponent<DefenceManager>();
    game->defenceManager = defence;
    defence->OnKioskCaptured().Subscribe([this](const std::string& id) { announced.push_back(id); });
    engine::Random::Seed(11);
  }
  // Only writes the stat. The manager reacts when a test also raises OnLapCompletedEvent.
  void Laps(std::int32_t total) { stats->ints[EPlayerStatInt::TotalLaps] = total; }
  // Reads the state from the tiles instead of asking the manager. The numbers come in ascending
  // order whatever the order of capture, so a test can compare them with ElementsAre.
  std::vector<int> Captured() {
    std::vector<int> numbers;
    for (int n : {1, 3, 6, 8, 9})
      if (Kiosk(n).GetTileState() == ETileState::Captured) numbers.push_back(n);
    return numbers;
  }

  std::shared_ptr<FakeBalance> balance = std::make_shared<FakeBalance>();
  DefenceManager* defence = nullptr;
  std::vector<std::string> announced;
};

TEST_F(DefenceManagerTest, TheNextAttackLapIsDrawnFromTheRangeAndAStoredOneOnlyKeptInsideIt) {
  Laps(10);
  std::set<std::int32_t> drawn;
  for (int i = 0; i < 200; ++i) {
    // Zero lies outside the range of 3 to 5, so Init has to draw anew on each pass. With the total
    // at 10 the draws are 10 + 3 to 10 + 5, and 200 of them make a missing value practically
    // impossible.
    defence->SetNextLapCount(0);
    defence->Init();
    drawn.insert(defence->NextLapCount());
  }
  EXPECT_EQ(drawn, (std::set<std::int32_t>{13, 14, 15})) << "both ends included";

  const struct {
    std::int32_t stored;
    bool kept;
  } cases[] = {{4, true}, {3, true}, {5, true}, {40, false}, {2, false}};
  // A stored lap is kept when it lies in the row's own range, ends included, and is drawn again
  // otherwise: 4 stays 4, while 40 and 2 give a lap from 13 to 15.
  for (const auto& c : cases) {
    defence->SetNextLapCount(c.stored);
    // A new capture for each case, so the line found below was logged by this Init and not by an
    // earlier one.
    engine::LogCapture log;
    defence->Init();
    if (c.kept)
      EXPECT_EQ(defence->NextLapCount(), c.stored);
    else
      EXPECT_TRUE(defence->NextLapCount() >= 13 && defence->NextLapCount() <= 15) << c.stored;
    EXPECT_TRUE(log.Contains("Next attack at lap " + std::to_string(defence->NextLapCount())));
  }
  EXPECT_EQ(fights->NextLapCount(), defence->NextLapCount());
}

TEST_F(DefenceManagerTest, InitAttachesTheLapHandlerOnceAndADueLapAttacks) {
  // Other listeners may already be on the event, so the test compares with this count instead of
  // expecting exactly one.
  const auto before = game->OnLapCompletedEvent.SubscriberCount();
  defence->Init();
  // A second subscription here would make one completed lap run the attack twice.
  defence->Init();
  EXPECT_EQ(DefenceManager::inst.get(), defence);
  EXPECT_EQ(game->OnLapCompletedEvent.SubscriberCount(), before + 1);

  Kiosk(1).BuyTile(false, false);
  Laps(7);
  defence->SetNextLapCount(8);
  game->OnLapCompletedEvent.Raise();
  EXPECT_THAT(Captured(), IsEmpty()) << "not due yet";
  Laps(8);
  game->OnLapCompletedEvent.Raise();
  EXPECT_THAT(Captured(), ElementsAre(1));
  EXPECT_THAT(announced, ElementsAre("T1_01"));
  // The attack came at lap 8, so the next one is due between 8 + 3 and 8 + 5.
  EXPECT_TRUE(defence->NextLapCount() >= 11 && defence->NextLapCount() <= 13) << "drawn from the lap of the attack";

  // An unscheduled lap only draws the next attack.
  Kiosk(3).BuyTile(false, false);
  defence->SetNextLapCount(0);
  game->OnLapCompletedEvent.Raise();
  // Kiosk 3 is acquired and there is room for it, so an unchanged list means that no attack ran,
  // not that it lacked a target.
  EXPECT_THAT(Captured(), ElementsAre(1));
  EXPECT_GE(defence->NextLapCount(), 11);
  engine::Object::DestroyImmediate(&defence->gameObject());
  EXPECT_EQ(game->OnLapCompletedEvent.SubscriberCount(), before);
}

// An attack takes random acquired kiosks, at most its count per lap and the board's free places; one that
// takes none leaves the schedule as it was, so the next lap tries again.
TEST_F(DefenceManagerTest, AnAttackCapturesWithinItsCountAndTheBoardsLimit) {
  // taken is the smallest of perLap, maxOnBoard minus capturedBefore, and acquired, but not below
  // zero. {3, 2, 1, 4} gives min(2, 2, 4) = 2, {3, 2, 3, 1} gives min(2, 0, 1) = 0, and {5, 9, 0,
  // 4} gives min(9, 5, 4) = 4.
  const struct {
    std::int32_t maxOnBoard, perLap, capturedBefore, acquired, taken;
  } cases[] = {{3, 2, 1, 4, 2}, {3, 2, 3, 1, 0}, {3, 2, 0, 1, 1}, {3, 0, 0, 4, 0}, {3, -1, 0, 4, 0}, {3, 2, 0, 0, 0},
               {5, 9, 0, 4, 4}};
  const int kiosks[] = {1, 3, 6, 8, 9};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxOnBoard) + "/" + std::to_string(c.perLap) + " with " +
                 std::to_string(c.capturedBefore) + " captured and " + std::to_string(c.acquired) + " acquired");
    // The board is shared by all cases, so what the previous one captured or bought is undone
    // first.
    for (int n : kiosks) Kiosk(n).SetState(ETileState::Neutral);
    // The kiosks are filled in order: captured ones first, then acquired ones, and the rest stay
    // neutral. With 1 and 4, kiosk 1 is captured and 3, 6, 8 and 9 are acquired.
    for (int i = 0; i < 5; ++i) {
      MapTile_Kiosk& kiosk = Kiosk(kiosks[i]);
      if (i < c.capturedBefore) {
        kiosk.BuyTile(false, false);
        kiosk.CaptureTile();
      } else if (i < c.capturedBefore + c.acquired) {
        kiosk.BuyTile(false, false);
      }
    }
    balance->Set({3, 5}, c.maxOnBoard, c.perLap);
    Laps(20);
    defence->SetNextLapCount(20);
    // Keeps captures made while setting up the case from being counted as the attack's.
    announced.clear();
    defence->GenerateEnemyAttack();
    EXPECT_EQ(static_cast<std::int32_t>(Captured().size()), c.capturedBefore + c.taken);
    EXPECT_EQ(static_cast<std::int32_t>(announced.size()), c.taken);
    if (c.taken == 0) {
      EXPECT_EQ(defence->NextLapCount(), 20);
    } else {
      // The attack ran at lap 20 and the shortest distance is 3.
      EXPECT_GE(defence->NextLapCount(), 23);
    }
    for (const std::string& id : announced) {
      const auto* kiosk = dynamic_cast<MapTile_Kiosk*>(board->GetTile(id));
      ASSERT_NE(kiosk, nullptr) << id;
      EXPECT_EQ(kiosk->GetTileState(), ETileState::Captured);
      ASSERT_TRUE(kiosk->GetMobData());
      EXPECT_EQ(kiosk->GetMobData()->type, EFightType::Defence);
    }
  }
}

TEST_F(DefenceManagerTest, AFullBoardRetriesEachLapAndTakesAKioskOnceOneIsWonBack) {
  balance->Set({3, 5}, 3, 2);
  // Three captured kiosks fill the limit of 3, and kiosk 8 stays acquired, so the first attack
  // fails for want of room and not of a target.
  for (int n : {1, 3, 6, 8}) Kiosk(n).BuyTile(false, false);
  for (int n : {1, 3, 6}) Kiosk(n).CaptureTile();
  defence->Init();
  Laps(30);
  defence->SetNextLapCount(30);
  game->OnLapCompletedEvent.Raise();
  EXPECT_THAT(Captured(), ElementsAre(1, 3, 6));
  EXPECT_EQ(defence->NextLapCount(), 30) << "still due";
  Kiosk(3).ReclaimTile(false, false);
  Laps(31);
  // Lap 30 is still the due one at lap 31, as an attack is due at or after its lap. One place is
  // free, so only one kiosk is taken although perLap is 2; the pick is random, hence the count and
  // not the numbers.
  game->OnLapCompletedEvent.Raise();
  EXPECT_EQ(Captured().size(), 3u);
  EXPECT_TRUE(defence->IsAnyCapturedKiosk());
  EXPECT_EQ(defence->GetCapturedKiosks().size(), 3u);
}

TEST_F(DefenceManagerTest, WithoutADefenceRowNothingIsScheduledOrTaken) {
  balance->row = nullptr;
  Kiosk(1).BuyTile(false, false);
  Laps(10);
  engine::LogCapture log;
  defence->Init();
  EXPECT_EQ(defence->NextLapCount(), 0);
  EXPECT_FALSE(log.ContainsPart("Next attack at lap"));
  game->OnLapCompletedEvent.Raise();
  defence->GenerateEnemyAttack();
  EXPECT_THAT(Captured(), IsEmpty());
  EXPECT_EQ(defence->NextLapCount(), 0);
  // The answer does not need a row: it is yes for 1 and no for 2, with kiosk 1 the only one
  // bought.
  EXPECT_TRUE(defence->IsEnemyAttackAvailable(1));
  EXPECT_FALSE(defence->IsEnemyAttackAvailable(2));
}

TEST_F(DefenceManagerTest, ANewBalanceGivesEveryCapturedKioskANewDefenceGang) {
  for (int n : {1, 3}) {
    Kiosk(n).BuyTile(false, false);
    Kiosk(n).CaptureTile();
    // Capturing may already give a gang, so it is removed; the one found below can then only come
    // from RegenerateDefenceGangs.
    Kiosk(n).SetMobData(std::nullopt);
  }
  Kiosk(6).BuyTile(false, false);
  defence->RegenerateDefenceGangs();
  for (int n : {1, 3}) {
    ASSERT_TRUE(Kiosk(n).GetMobData()) << n;
    EXPECT_EQ(Kiosk(n).GetMobData()->type, EFightType::Defence);
  }
  // Kiosk 6 is acquired but not captured. It may have no gang or one of another type; only a
  // Defence one is ruled out.
  EXPECT_FALSE(Kiosk(6).GetMobData() && Kiosk(6).GetMobData()->type == EFightType::Defence);
}

}  // namespace defence_manager_tests
