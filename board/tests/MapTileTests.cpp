/*
 * Drives the tiles of a one-ring board through stops, purchases, passes, state changes and slides,
 * and checks what they report and what they store. Tiles publish play events through MEvent, the
 * board raises OnTileBought and the game raises laps; the fixture writes them all into one
 * journal, so a test can compare order across the three sources. A tile's state lives in a record
 * found by its tile number, which is why some tests erase or swap a record and then look at it
 * through the tile again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/MapTileAnimator.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Chance.h"
#include "board/MapTile_Fight.h"
#include "board/MapTile_Kiosk.h"
#include "board/MapTile_Plain.h"
#include "board/tests/BoardFixture.h"
#include "core/MEvent.h"
#include "engine/LogCapture.h"
#include "core/playevents/PlayEvent.h"

namespace map_tile_tests {

using board_testing::BoardTest;
using ::testing::ElementsAre;

// The position in this list is the tile number that the tests pass to Tile(): 0 is home, 1 the
// kiosk, 2 the business, 5 the jail. Inserting or moving an id shifts every test that uses a later
// number.
const std::vector<std::string> kRing = {"X1", "T1_01", "B1_01", "S1_01", "C1_01", "J1_01",
                                        "F1_01", "G1_01", "H1_01", "E1_01", "M1_01", "E1_02"};

// Records the play events of tiles and the board's purchase event in the order they come.
class MapTileTest : public BoardTest {
 protected:
  // The rings are set before LoadMapTiles, which builds the tiles from them. The subscriptions
  // come only after a second of running, so events from the board's start-up do not reach the
  // journal.
  MapTileTest() {
    SetRings({kRing});
    board->LoadMapTiles(0);
    harness.RunFor(1);
    journal.clear();
    MEvent::Subscribe<PlayEvent_BuyTile>(this, [this](const PlayEvent_BuyTile& e) { Note("buy " + e.tileID); });
    MEvent::Subscribe<PlayEvent_UpgradeTile>(this, [this](const PlayEvent_UpgradeTile& e) {
      Note("upgrade " + e.tileID + " " + std::to_string(e.level));
    });
    MEvent::Subscribe<PlayEvent_PassTile>(this, [this](const PlayEvent_PassTile& e) { Note("pass " + e.tileID); });
    MEvent::Subscribe<PlayEvent_ReachTile>(this,
                                           [this](const PlayEvent_ReachTile& e) { Note("reach " + e.tileID); });
    // The state is read while the event is being raised, so the journal line also proves that the
    // tile was already acquired when the board's subscribers heard of it.
    board->OnTileBought.Subscribe([this](MapTile& tile) {
      Note("bought " + tile.tileID + " " + engine::Enum::ToString(tile.State()));
    });
    // A game root that never starts, to hear the laps.
    auto& root = engine::GameObject::Create("game");
    // Switched off before AddComponent, so Game is never added to an active object; inst is then
    // filled in by hand.
    root.SetActive(false);
    Game::inst = &root.AddComponent<Game>();
    Game::inst->OnLapCompletedEvent.Subscribe([this] { Note("lap"); });
  }
  // Game::inst and the MEvent subscriptions are shared beyond this object, and the handlers
  // capture this. Without the clean-up a later test could write into a destroyed journal.
  ~MapTileTest() override {
    Game::inst = nullptr;
    MEvent::ClearAll();
  }

  void Note(std::string line) { journal.push_back(std::move(line)); }

  std::vector<std::string> journal;
};

// Remembers each OnAcquired call.
class WatchedTile final : public MapTile_Empty {
 public:
  std::vector<ETileState> acquiredFrom;
  // Notes the state being left, then runs the base handling so the tile still behaves like an
  // empty one.
  void OnAcquired(ETileState oldState, bool animate, bool openWindow) override {
    acquiredFrom.push_back(oldState);
    MapTile_Empty::OnAcquired(oldState, animate, openWindow);
  }
};

TEST_F(MapTileTest, TheTypeComesFromTheFirstLetterCaseSensitive) {
  const std::pair<const char*, ETileType> cases[] = {
      {"X1", ETileType::XATA},      {"T1_01", ETileType::Trade},  {"B1", ETileType::Business},
      {"S1", ETileType::Store},     {"C1", ETileType::Chance},    {"J1", ETileType::Jail},
      {"F1", ETileType::Fight},     {"G1", ETileType::Granny},    {"H1_01", ETileType::Empty},
      {"t1_01", ETileType::Empty},  {"D1", ETileType::Empty},     {"", ETileType::Empty},
  };
  for (const auto& [id, type] : cases) EXPECT_EQ(MapTile::GetTileType(id), type) << id;
  for (auto* tile : board->tiles) {
    SCOPED_TRACE(tile->tileID);
    EXPECT_EQ(tile->type(), MapTile::GetTileType(tile->tileID));
    // Compares the record kind made by the tile itself with the one the factory picks from number
    // and id. If they differed, a tile would find a foreign record under its number and replace
    // it.
    EXPECT_EQ(TileDatas::KindName(*tile->CreateTileData()),
              TileDatas::KindName(*TileDatas::Create(tile->TileNumber, tile->tileID)));
    // Only kiosks and businesses draw by state.
    EXPECT_EQ(tile->drawable(), tile->type() == ETileType::Trade || tile->type() == ETileType::Business);
    // No tile has a building row here, so none has a banner.
    EXPECT_TRUE(tile->GetBannerImage().isNone());
  }
}

TEST_F(MapTileTest, AStopAfterAFightReportsAtOnceAndAPlainStopHalfASecondLater) {
  MapTile& kiosk = Tile(1);
  // True marks a stop that follows a fight. No frame is run before the check, so the event must be
  // published inside the call.
  kiosk.OnStopBy(true);
  EXPECT_THAT(journal, ElementsAre("reach T1_01"));
  EXPECT_TRUE(kiosk.IsPlayerOnTileNow);

  journal.clear();
  MapTile& business = Tile(2);
  business.OnStopBy(false);
  EXPECT_TRUE(journal.empty());
  // 0.45 s is still short of the half second; the further 0.1 s brings the total to 0.55 s and the
  // event is out.
  harness.RunFor(0.45);
  EXPECT_TRUE(journal.empty());
  harness.RunFor(0.1);
  EXPECT_THAT(journal, ElementsAre("reach B1_01"));
  business.OnLeave();
  EXPECT_FALSE(business.IsPlayerOnTileNow);

  // A tile gone before the delay ends reports nothing.
  journal.clear();
  Tile(9).OnStopBy(false);
  // The tile is destroyed while its report is still pending, and the one-second run then passes
  // the moment at which it would have fired.
  engine::Object::Destroy(&Tile(9).gameObject());
  harness.RunFor(1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(MapTileTest, BuyingReportsThePurchaseAndTheFirstLevelThenAcquiresThenRaisesTheBoardEvent) {
  // Buying counts as the upgrade to level 1, so one call yields two play events before the board's
  // own event.
  Tile(2).BuyTile(false, false);
  EXPECT_THAT(journal, ElementsAre("buy B1_01", "upgrade B1_01 1", "bought B1_01 Acquired"));
  std::shared_ptr<BusinessTileData> record;
  ASSERT_TRUE(current->TryGetTileData(2, record));
  EXPECT_EQ(record->TileState, ETileState::Acquired);
}

TEST_F(MapTileTest, OnlyAnAcquiredStateCallsOnAcquiredWithTheOldState) {
  auto& object = engine::GameObject::Create("watched", &board->transform());
  auto& tile = object.AddComponent<WatchedTile>();
  tile.tileID = "E1_01";
  // Number 9 is the place of E1_01 in kRing, so this hand-made tile works on that tile's record.
  tile.TileNumber = 9;
  tile.CaptureTile();
  EXPECT_TRUE(tile.acquiredFrom.empty());
  EXPECT_EQ(tile.State(), ETileState::Captured);
  // Capturing recorded nothing. Reclaiming leaves Captured, acquiring a tile that is already
  // acquired still calls with Acquired, and the last change leaves Neutral; the step to Neutral
  // itself adds no entry.
  tile.ReclaimTile(false, false);
  tile.AcquireTile(false, false);
  tile.SetTileState(ETileState::Neutral, false);
  tile.SetTileState(ETileState::Acquired, false);
  EXPECT_THAT(tile.acquiredFrom, ElementsAre(ETileState::Captured, ETileState::Acquired, ETileState::Neutral));
}

TEST_F(MapTileTest, PassingHomeCompletesALapOnlyAndOtherTilesReportThePassAndDropTheirLock) {
  MapTile& home = Tile(0);
  home.SetLockedForThisVisit(true);
  home.SetState(ETileState::Captured);
  home.OnPassThrough();
  // Two passes give two laps: neither the captured state nor the lock holds them back, and the
  // lock is still set afterwards.
  home.OnPassThrough();
  EXPECT_THAT(journal, ElementsAre("lap", "lap"));
  EXPECT_TRUE(home.IsLockedForThisVisit());

  journal.clear();
  MapTile& hospital = Tile(8);
  hospital.LockOnThisLap();
  EXPECT_TRUE(hospital.IsLockedForThisVisit());
  // For other tiles the lock lasts until the next pass, which reports the tile and unlocks it in
  // the same call.
  hospital.OnPassThrough();
  EXPECT_THAT(journal, ElementsAre("pass H1_01"));
  EXPECT_FALSE(hospital.IsLockedForThisVisit());
}

TEST_F(MapTileTest, TheHeightFollowsTheSlideAndTheRaisedScale) {
  MapTile& tile = Tile(3);
  EXPECT_FLOAT_EQ(tile.rootT->localScale().y, board->tileSlideRange.y);
  tile.rootT->SetLocalScale({1, 0.8f, 1});
  EXPECT_FLOAT_EQ(tile.GetTileHeight(), 0.1f);
  // With a straight curve over 0.2 to 1.0, a slide of 0.5 gives 0.2 + 0.5 × 0.8 = 0.6. Inputs of 3
  // and -1 are held at the ends, 1.0 and 0.2, and x stays at 1.
  board->tileSlideCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  board->tileSlideRange = {0.2f, 1.0f};
  tile.AnimateSlide(0.5f);
  EXPECT_FLOAT_EQ(tile.rootT->localScale().y, 0.6f);
  tile.AnimateSlide(3);
  EXPECT_FLOAT_EQ(tile.rootT->localScale().y, 1.0f);
  tile.AnimateSlide(-1);
  EXPECT_FLOAT_EQ(tile.rootT->localScale().y, 0.2f);
  EXPECT_FLOAT_EQ(tile.rootT->localScale().x, 1.0f);
}

TEST_F(MapTileTest, AMissingRecordIsCreatedAndReportedExceptByTheStateAccessors) {
  MapTile& jail = Tile(5);
  current->GetTilesData()->Tiles.erase(5);
  engine::LogCapture log;
  // Reading the state of a tile without a record answers Neutral and quietly puts a record back,
  // as the lookup below shows.
  EXPECT_EQ(jail.State(), ETileState::Neutral);
  EXPECT_TRUE(log.Lines(engine::LogType::Error).empty());
  std::shared_ptr<JailTileData> record;
  EXPECT_TRUE(current->TryGetTileData(5, record));

  // The State() call has just recreated the record, so it is erased again; the stat setter also
  // creates one but logs an error.
  current->GetTilesData()->Tiles.erase(5);
  jail.SetUpgradableStatValue(EStatType::Capacity, 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Tile data not found for tile 5 and was created"));
  ASSERT_TRUE(current->TryGetTileData(5, record));
  EXPECT_EQ(record->TileID, "J1_01");
  EXPECT_EQ(record->UpgradableStatValues.size(), 1u);
}

TEST_F(MapTileTest, ARecordOfAnotherKindIsReplacedKeepingItsBaseFields) {
  auto kiosk = static_cast<MapTile_Kiosk*>(&Tile(1));
  auto wrong = std::make_shared<FightTileData>();
  wrong->TileNumber = 1;
  wrong->TileState = ETileState::Captured;
  wrong->LockedForThisVisit = true;
  current->SetTileData(1, wrong);
  engine::LogCapture log;
  // The base fields read from any kind.
  EXPECT_EQ(kiosk->State(), ETileState::Captured);
  // State() needs only base fields and accepts the wrong record, but GoodsCount() needs a kiosk
  // record. This call therefore replaces it, carrying over the captured state and the lock, with a
  // count of 0 goods.
  EXPECT_EQ(kiosk->GoodsCount(), 0);
  EXPECT_TRUE(log.ContainsPart("FightTileData"));
  EXPECT_TRUE(log.ContainsPart("KioskTileData"));
  std::shared_ptr<KioskTileData> record;
  ASSERT_TRUE(current->TryGetTileData(1, record));
  EXPECT_EQ(record->TileState, ETileState::Captured);
  EXPECT_TRUE(record->LockedForThisVisit);
}

TEST_F(MapTileTest, TheStateChangeAnimationDrawsTheNewLookUnderACopyOfTheOld) {
  MapTile& tile = Tile(2);
  auto& animator = *tile.animator;
  tile.AnimateStateChange(true);
  EXPECT_FALSE(tile.dontDraw);
  ASSERT_TRUE(animator.oldModel);
  EXPECT_EQ(animator.oldModel->transform().parent(), tile.rootT.get());
  // The copy of the old look hangs under rootT until the animation's middle event drops it. The
  // check comes a frame later, which leaves time for the removal.
  animator.AnimationEvent(MapTileAnimationEvent::Middle);
  harness.RunFrames(1);
  EXPECT_FALSE(animator.oldModel);
  // The level-up replaces the handler: a middle event now only draws.
  tile.dontDraw = true;
  tile.AnimateLevelUp(false);
  animator.AnimationEvent(MapTileAnimationEvent::Middle);
  EXPECT_FALSE(tile.dontDraw);
  animator.AnimationEvent(MapTileAnimationEvent::End);
}

}  // namespace map_tile_tests
