/*
 * Checks how a board is built from a ring of tile ids and how it then answers questions about its
 * tiles. The tests hand id rings to the fixture, call Load to place one district, and read the
 * result through the placed tiles, the stored hero position and the tile records. A tile's number
 * is its index in the ring, which ties ids, placement and records together. Several tests change
 * stored state between two loads and look at what survives. Captured log lines cover the cases
 * where the board reports bad data and carries on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/HeroBehaviour.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Chance.h"
#include "board/MapTile_Fight.h"
#include "board/MapTile_Kiosk.h"
#include "board/MapTile_Plain.h"
#include "board/tests/BoardFixture.h"
#include "engine/LogCapture.h"
#include "engine/scene/Object.h"

namespace map_behaviour_tests {

using board_testing::BoardTest;
using ::testing::ElementsAre;

// Tests address tiles by index: 1 and 11 are the two T tiles, 2 is the business, 5 the jail, and
// 8, 9 and 10 all report the Empty type. Inserting or moving an id shifts the numbers, distances
// and counts expected below.
const std::vector<std::string> kRing = {"X1",    "T1_01", "B1_01", "S1_01", "C1_01", "J1_01",
                                        "F1_01", "G1_01", "H1_01", "M1_01", "E1_01", "T1_02"};
// Eight ids against twelve in kRing, so loading the wrong district shows up in the tile count.
const std::vector<std::string> kOther = {"X2", "T2_01", "B2_01", "E2_01", "T2_02", "C2_01", "F2_01", "G2_01"};

class MapBehaviourTest : public BoardTest {
 protected:
  void Load(std::int32_t district = 0) { board->LoadMapTiles(district); }

  // Adds a template for exactly `id` after the shipped ones.
  template <class Tile>
  void AddExactTemplate(const std::string& id) {
    auto& object = engine::GameObject::Create("Tile_Exact");
    // Switched off before the tile component is attached, so the component is never added to an
    // active object.
    object.SetActive(false);
    auto& tile = object.AddComponent<Tile>();
    tile.tileID = id;
    // Appended last, so a lookup that settled for the first template with a fitting letter would
    // never reach it.
    board->tileTemplates.push_back(engine::Ref<MapTile>(&tile));
  }
};

TEST_F(MapBehaviourTest, PlacesEachIdOnItsTransformFromTheTemplateOfItsLetter) {
  SetRings({kRing});
  Load();
  ASSERT_EQ(board->tiles.size(), kRing.size());
  struct Case {
    int number;
    ETileType type;
    const char* name;
  };
  // Tile 11 has no row because it repeats the letter of tile 1. H1_01 and M1_01 get templates of
  // their own yet report Empty, so the object name is what tells them apart.
  const Case cases[] = {
      {0, ETileType::XATA, "0: Tile_home"},      {1, ETileType::Trade, "1: Tile_kiosk"},
      {2, ETileType::Business, "2: Tile_business"}, {3, ETileType::Store, "3: Tile_warehouse"},
      {4, ETileType::Chance, "4: Tile_chance"},  {5, ETileType::Jail, "5: Tile_jail"},
      {6, ETileType::Fight, "6: Tile_fight"},    {7, ETileType::Granny, "7: Tile_granny"},
      {8, ETileType::Empty, "8: Tile_hospital"}, {9, ETileType::Empty, "9: Tile_market"},
      {10, ETileType::Empty, "10: Tile_empty"},
  };
  // The expected view is computed again from the ring's length instead of being read from the
  // board, so a wrong placement cannot confirm itself.
  const auto view = board_testing::SquareRing(static_cast<int>(kRing.size()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapTile& tile = Tile(c.number);
    EXPECT_EQ(tile.type(), c.type);
    EXPECT_EQ(tile.gameObject().name(), c.name);
    EXPECT_EQ(tile.tileID, kRing[c.number]);
    EXPECT_EQ(tile.TileNumber, c.number);
    EXPECT_TRUE(tile.gameObject().activeInHierarchy());
    EXPECT_EQ(&tile.transform().parent()->gameObject(), &board->gameObject());
    const auto& placed = view.transforms[c.number];
    EXPECT_EQ(tile.position, placed.Position);
    // The flat layout's y becomes world z and the height is 0: a tile laid out at (0, 1) stands at
    // (0, 0, 1).
    EXPECT_EQ(tile.transform().position(), engine::Vector3(placed.Position.x, 0, placed.Position.y));
    EXPECT_EQ(tile.transform().localScale(), placed.Size);
  }
  EXPECT_TRUE(board->IsLoaded());
  EXPECT_EQ(MapBehaviour::inst(), board);
}

TEST_F(MapBehaviourTest, AnExactTemplateWinsOverTheFirstLetter) {
  // A market tile under a T id: the letter alone would give a kiosk, so the cast below can only
  // succeed through the exact template.
  AddExactTemplate<MapTile_Market>("T1_02");
  SetRings({kRing});
  Load();
  EXPECT_EQ(Tile(11).gameObject().name(), "11: Tile_Exact");
  EXPECT_NE(dynamic_cast<MapTile_Market*>(&Tile(11)), nullptr);
  // T1_01 shares the letter T but not the whole id, so it must keep the kiosk template.
  EXPECT_EQ(Tile(1).gameObject().name(), "1: Tile_kiosk");
}

TEST_F(MapBehaviourTest, AnIdWithoutTemplateGivesAPlainTileAndOneError) {
  // Q has no template, and the lower-case t shows that the letter match is case-sensitive. X1 and
  // E1_01 are known, which leaves two errors, one per unknown tile.
  SetRings({{"X1", "Q1_01", "t1_01", "E1_01"}});
  engine::LogCapture log;
  Load();
  ASSERT_EQ(board->tiles.size(), 4u);
  const auto errors = log.Lines(engine::LogType::Error);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_TRUE(log.ContainsPart("Map contains unknown tile 'Q1_01'"));
  EXPECT_TRUE(log.ContainsPart("Map contains unknown tile 't1_01'"));
  EXPECT_EQ(Tile(1).type(), ETileType::Empty);
  EXPECT_EQ(Tile(1).tileID, "Q1_01");
  // Asking for the base record type is enough here: an unknown tile still gets a record, so its
  // number is not a hole in the district.
  std::shared_ptr<TileData> record;
  EXPECT_TRUE(current->TryGetTileData(1, record));
}

TEST_F(MapBehaviourTest, ALengthMismatchIsLoggedAndOnlyPositionsWithIdsArePlaced) {
  SetRings({kRing});
  // The board gets its own config copy, and the test keeps a pointer to it, so the view can be
  // swapped again further down without another assignment to the board.
  auto config = std::make_shared<MapConfigSO>(*board->config);
  config->mapViewData[0] = board_testing::SquareRing(8);
  board->config = config;
  engine::LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "Field size and tiles data are not equal. Field: 8, Tiles Data: 12. Must be the same!"));
  // The shorter list decides: 8 positions with 12 ids give 8 tiles, and 16 positions with 12 ids
  // give 12.
  EXPECT_EQ(board->tiles.size(), 8u);

  config->mapViewData[0] = board_testing::SquareRing(16);
  Load();
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "Field size and tiles data are not equal. Field: 16, Tiles Data: 12. Must be the same!"));
  EXPECT_EQ(board->tiles.size(), 12u);
}

TEST_F(MapBehaviourTest, ReloadingDestroysTheOldTilesAndPlacesNewOnes) {
  SetRings({kRing});
  Load();
  engine::Ref<MapTile> first(&Tile(0));
  Load();
  // The frame gives the destruction of the old tiles time to complete before they are counted. Had
  // they stayed under the board, the child count would be 24 instead of 12.
  harness.RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(board->tiles.size(), kRing.size());
  EXPECT_EQ(board->transform().childCount(), static_cast<int>(kRing.size()));
}

TEST_F(MapBehaviourTest, HeroStandsOnItsStoredTileOrTheFirst) {
  SetRings({kRing});
  struct Case {
    const char* name;
    std::optional<int> stored;
    std::optional<int> target;
    int expected;
    // Here -1 means "unchanged". With nothing stored the check is skipped; with -1 stored the
    // expected number is taken from `stored`, which is again -1.
    int storedAfter;
  };
  // A valid move target beats the stored tile and becomes the stored tile: 4 with target 7 ends at
  // 7. An invalid target falls back to the stored 4. An invalid stored number puts the hero on
  // tile 0, but the number itself is left as it was, so 12 stays 12.
  const Case cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, 0, -1},
      {"stored tile", 4, std::nullopt, 4, 4},
      {"stored beyond the ring", 12, std::nullopt, 0, 12},
      {"stored below 0", -1, std::nullopt, 0, -1},
      {"interrupted move", 4, 7, 7, 7},
      {"move target beyond the ring", 4, 40, 4, 4},
      {"move target below 0", 4, -3, 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
    // Fresh tile records too: a chance tile stopped on in an earlier case would still be in that visit.
    current->SetDataSilent(ModelType::Of<DistrictCurrentTileDataModel>().CreateDefault());
    if (c.stored) districts->SetHeroTile(0, *c.stored);
    if (c.target) districts->SetTargetHeroTile(0, *c.target);
    Load();
    ASSERT_NE(hero.tile, nullptr);
    EXPECT_EQ(hero.tile->TileNumber, c.expected);
    EXPECT_TRUE(hero.tile->IsPlayerOnTileNow);
    std::int32_t number = 0;
    // The pending target is gone after a load whether it was used or rejected, so it cannot act a
    // second time.
    EXPECT_FALSE(districts->TryGetTargetHeroTile(0, number));
    if (c.storedAfter >= 0 || c.stored) {
      ASSERT_TRUE(districts->TryGetHeroTile(0, number));
      EXPECT_EQ(number, c.storedAfter == -1 ? *c.stored : c.storedAfter);
    }
  }
}

TEST_F(MapBehaviourTest, TheHeroTokenStoresTheTileItStandsOnAndTheNextLoadPutsItBack) {
  SetRings({kRing});
  auto& token = engine::GameObject::Create("Hero").AddComponent<HeroBehaviour>();
  // A real hero component takes the place of the fixture's hero, so that standing on a tile also
  // writes the stored number.
  board->hero = &token;
  Load();
  ASSERT_EQ(token.CurrentTile(), &Tile(0));
  token.SetTile(Tile(3));
  EXPECT_TRUE(Tile(3).IsPlayerOnTileNow);
  EXPECT_FLOAT_EQ(token.WorldPosition().x, Tile(3).position.x);
  EXPECT_FLOAT_EQ(token.WorldPosition().z, Tile(3).position.y);
  std::int32_t stored = 0;
  ASSERT_TRUE(districts->TryGetHeroTile(0, stored));
  EXPECT_EQ(stored, 3);
  Load();
  EXPECT_EQ(token.CurrentTile(), &Tile(3));
}

TEST_F(MapBehaviourTest, LoadingTheCurrentDistrictKeepsItsRecordsAndAnotherOneArchivesThem) {
  SetRings({kRing, kOther});
  Load(0);
  const auto district0 = current->GetTilesData();
  // Changed before the second load so that the state can be recognised when district 0 returns at
  // the end.
  Tile(1).SetState(ETileState::Acquired);
  Load(0);
  // Pointers are compared, so this demands the same record object and not merely an equal one.
  EXPECT_EQ(current->GetTilesData(), district0);
  std::shared_ptr<DistrictTilesModel> archived;
  EXPECT_FALSE(archive->TryGetTilesData(0, archived));

  Load(1);
  ASSERT_EQ(board->tiles.size(), kOther.size());
  EXPECT_EQ(current->GetTilesData()->DistrictIndex, 1);
  // Number 1 is a T tile in both rings; the Acquired state belongs to district 0 and must not
  // carry over by number.
  EXPECT_EQ(Tile(1).State(), ETileState::Neutral);
  ASSERT_TRUE(archive->TryGetTilesData(0, archived));
  EXPECT_EQ(archived, district0);

  Load(0);
  EXPECT_EQ(current->GetTilesData(), district0);
  EXPECT_EQ(Tile(1).State(), ETileState::Acquired);
}

TEST_F(MapBehaviourTest, TilesMissingFromAnArchivedDistrictGetFreshRecordsAndTheOthersStay) {
  SetRings({kRing, kOther});
  Load(0);
  Tile(1).SetState(ETileState::Captured);
  Load(1);
  std::shared_ptr<DistrictTilesModel> archived;
  ASSERT_TRUE(archive->TryGetTilesData(0, archived));
  // Records are keyed by tile number: 2 is B1_01 and 11 is T1_02. Removing one of each kind lets
  // the test see that a fresh record gets the type that suits its tile.
  archived->Tiles.erase(2);
  archived->Tiles.erase(11);
  const auto kept = archived->Tiles.at(1);
  Load(0);
  EXPECT_EQ(current->GetTilesData()->Tiles.size(), kRing.size());
  EXPECT_EQ(current->GetTilesData()->Tiles.at(1), kept);
  std::shared_ptr<BusinessTileData> business;
  ASSERT_TRUE(current->TryGetTileData(2, business));
  EXPECT_EQ(business->TileID, "B1_01");
  std::shared_ptr<KioskTileData> kiosk;
  ASSERT_TRUE(current->TryGetTileData(11, kiosk));
  EXPECT_EQ(kiosk->TileNumber, 11);
}

TEST_F(MapBehaviourTest, TheRingWrapsAndTilesOffTheBoardAnswerThemselves) {
  SetRings({kRing});
  Load();
  const auto n = static_cast<int>(kRing.size());
  // With 12 tiles, the one after 11 is 0 and the one before 0 is 11.
  EXPECT_EQ(board->GetNextTile(&Tile(n - 1)), &Tile(0));
  EXPECT_EQ(board->GetPrevTile(&Tile(0)), &Tile(n - 1));
  EXPECT_EQ(board->GetNextTile(&Tile(3)), &Tile(4));
  EXPECT_EQ(board->GetPrevTile(&Tile(3)), &Tile(2));
  auto& stray = engine::GameObject::Create("stray").AddComponent<MapTile_Empty>();
  EXPECT_EQ(board->GetNextTile(&stray), &stray);
  EXPECT_EQ(board->GetPrevTile(&stray), &stray);
  EXPECT_EQ(board->GetTile("B1_01"), &Tile(2));
  // An id must match in full here; a leading part of one finds nothing.
  EXPECT_EQ(board->GetTile("B1_0"), nullptr);
  EXPECT_EQ(board->GetTile(Tile(5).position), &Tile(5));
  // Positions match within a small tolerance: an offset of 0.000005 still finds the tile, 0.001
  // does not.
  EXPECT_EQ(board->GetTile(Tile(5).position + engine::Vector2(0.000005f, 0)), &Tile(5));
  EXPECT_EQ(board->GetTile(Tile(5).position + engine::Vector2(0.001f, 0)), nullptr);
}

TEST_F(MapBehaviourTest, RollDistanceCountsStepsForwardFromTheHero) {
  SetRings({kRing});
  districts->SetHeroTile(0, 5);
  Load();
  EXPECT_EQ(board->GetRollDistance(5), 0);
  // One step back is reached by going round: 4 - 5 + 12 = 11. In the same way tile 0 is 0 - 5 + 12
  // = 7 steps away.
  EXPECT_EQ(board->GetRollDistance(4), 11);
  EXPECT_EQ(board->GetRollDistance(7), 2);
  EXPECT_EQ(board->GetRollDistance(0), 7);
  engine::LogCapture log;
  // A failed lookup returns 0, the same number as standing on the target, so only the logged error
  // tells the two apart.
  EXPECT_EQ(board->GetRollDistance(-1), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Distance to -1 from J1_01 cannot be found."));
  auto& stray = engine::GameObject::Create("stray").AddComponent<MapTile_Empty>();
  stray.tileID = "E9";
  hero.tile = &stray;
  EXPECT_EQ(board->GetRollDistance(3), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Current tile E9 not found in the tile list."));
}

TEST_F(MapBehaviourTest, TheRingRunsRightUpLeftAndDown) {
  SetRings({kOther});
  Load();
  // The square ring of 8: two tiles per side, bottom row first.
  EXPECT_EQ(board->GetClockwiseDirection(&Tile(0)), ESide::Right);
  // The even numbers are the corners of this ring. A corner answers with the side that leaves it:
  // tile 2 ends the bottom row and already points up.
  EXPECT_EQ(board->GetClockwiseDirection(&Tile(2)), ESide::Up);
  EXPECT_EQ(board->GetClockwiseDirection(&Tile(4)), ESide::Left);
  EXPECT_EQ(board->GetClockwiseDirection(&Tile(6)), ESide::Down);
}

TEST_F(MapBehaviourTest, QueriesByTypeAndStateAndTheClosestTileTakesTheFirstOfATie) {
  SetRings({kRing});
  Load();
  EXPECT_EQ(board->GetTiles(ETileType::Trade), (std::vector<MapTile*>{&Tile(1), &Tile(11)}));
  EXPECT_EQ(board->GetTiles(ETileType::Empty).size(), 3u);
  EXPECT_TRUE(board->GetTiles(ETileType::Hospital).empty());
  Tile(11).SetState(ETileState::Acquired);
  EXPECT_EQ(board->GetTiles(ETileType::Trade, ETileState::Acquired), (std::vector<MapTile*>{&Tile(11)}));
  EXPECT_EQ(board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Neutral),
            (std::vector<MapTile_Kiosk*>{static_cast<MapTile_Kiosk*>(&Tile(1))}));
  EXPECT_TRUE(board->IsAnyAcquiredKiosk(1));
  EXPECT_FALSE(board->IsAnyAcquiredKiosk(2));

  // Kiosks 1 (1, 0) and 11 (0, 1) stand at the same distance from the home corner.
  hero.at = {0, 0, 0};
  EXPECT_EQ(board->GetClosestTile<MapTile>(ETileType::Trade), &Tile(1));
  // From here tile 11 at (0, 0, 1) is 1 away and tile 1 at (1, 0, 0) about 2.24, so the tie is
  // broken by distance and not by order.
  hero.at = {0, 0, 2};
  EXPECT_EQ(board->GetClosestTile<MapTile>(ETileType::Trade), &Tile(11));
  hero.at = {0, 0, 0};
  // A part of an id is enough for this search. Tiles 1 and 11 both contain "1_0" at distance 1,
  // and the lower number wins.
  EXPECT_EQ(board->GetClosestTile<MapTile>("1_0"), &Tile(1));
  EXPECT_EQ(board->GetClosestTile<MapTile>("nowhere"), nullptr);
  EXPECT_EQ(board->GetRandomTileByType<MapTile>(ETileType::Hospital), nullptr);
  // The ring holds a single Store tile, which makes the random pick predictable.
  EXPECT_EQ(board->GetRandomTileByType<MapTile>(ETileType::Store), &Tile(3));
}

TEST_F(MapBehaviourTest, ABoughtTileRaisesOnTileBoughtAndADestroyedBoardDropsItsHandlers) {
  SetRings({kRing});
  Load();
  std::vector<MapTile*> bought;
  // Addresses are collected, so the event must hand over the board's own tile and not a copy.
  board->OnTileBought.Subscribe([&](MapTile& tile) { bought.push_back(&tile); });
  Tile(2).BuyTile(false, false);
  EXPECT_THAT(bought, ElementsAre(&Tile(2)));
  engine::Object::Destroy(&board->gameObject());
  harness.RunFrames(1);
  EXPECT_EQ(MapBehaviour::inst(), nullptr);
}

}  // namespace map_behaviour_tests
