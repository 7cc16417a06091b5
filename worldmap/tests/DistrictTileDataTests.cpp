/*
 * Checks how the tile records of a district are created, archived, restored, saved and imported
 * from a legacy save. Preparing a district moves the current records into the archive and brings
 * back the archived ones of the requested district, or creates fresh ones from the tile ids. The
 * kind of a record follows from its id and must survive the trip through JSON, where a type name
 * marks the special kinds. The migration tests feed old map data through the import and read the
 * result with the same model types that the storages use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "playerdata/SaveJsonSettings.h"
#include "worldmap/districts/DistrictCurrentTileDataStorage.h"
#include "board/DistrictTilesPreparation.h"
#include "worldmap/districts/DistrictsArchiveTileDataStorage.h"
#include "worldmap/districts/DistrictsTileDataMigrations.h"

namespace district_tile_data_tests {

// A small ring with one tile of every kind.
const std::vector<std::string> kRing = {"X1",    "T1_01", "B1_01", "S1_01", "C1_01",
                                        "J1_01", "F1_01", "G1_01", "H1_01"};

// Passing through text means that nothing survives by a shared pointer: what the result holds was
// really written and parsed. The result can be null, which callers have to check.
template <class Model>
std::shared_ptr<Model> Reload(IPlayerDataStorage& storage) {
  const std::string text = engine::json::Write(*storage.GetJsonToken());
  return ModelType::Of<Model>().Read(std::string_view(text), SaveJsonSettings()).template As<Model>();
}

class DistrictTileDataTest : public ::testing::Test {
 protected:
  // The default models go in silently and before the subscriptions, so both save counters start at
  // zero and count just what a test causes.
  DistrictTileDataTest() {
    current.SetDataSilent(ModelType::Of<DistrictCurrentTileDataModel>().CreateDefault());
    archive.SetDataSilent(ModelType::Of<DistrictsArchiveTileDataModel>().CreateDefault());
    current.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++currentSaves; });
    archive.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++archiveSaves; });
  }

  void Prepare(std::int32_t district) {
    DistrictTilesPreparation::Prepare(current, archive, district, kRing);
  }

  // Both storages written to text and read back, as a restart does.
  void Restart() {
    auto currentModel = Reload<DistrictCurrentTileDataModel>(current);
    auto archiveModel = Reload<DistrictsArchiveTileDataModel>(archive);
    // A failed ASSERT leaves this helper but not the test that called it. Both models are read
    // before either storage is changed, so a failed read leaves the two storages as they were.
    ASSERT_TRUE(currentModel && archiveModel);
    current.SetDataSilent(ModelObject::Of(currentModel));
    archive.SetDataSilent(ModelObject::Of(archiveModel));
  }

  DistrictCurrentTileDataStorage current;
  DistrictsArchiveTileDataStorage archive;
  int currentSaves = 0;
  int archiveSaves = 0;
};

// Before the first Prepare there is no model of tiles at all: the plain getter gives null and the
// typed query gives nullopt, which differs from the empty list of a prepared district that lacks
// the kind.
TEST_F(DistrictTileDataTest, ADistrictEnteredFirstGetsOneFreshRecordOfItsKindPerTile) {
  EXPECT_EQ(current.GetTilesData(), nullptr);
  EXPECT_EQ(current.GetTilesDataOfType<KioskTileData>(), std::nullopt);
  Prepare(1);
  const auto tiles = current.GetTilesData();
  ASSERT_TRUE(tiles);
  EXPECT_EQ(tiles->DistrictIndex, 1);
  ASSERT_EQ(tiles->Tiles.size(), kRing.size());
  // Lined up with kRing by index: X1 gives HomeTileData, T1_01 gives KioskTileData, and so on.
  // S1_01 and H1_01 have no kind of their own and both give the plain TileData.
  const std::vector<std::string> kinds = {"HomeTileData",  "KioskTileData",  "BusinessTileData",
                                          "TileData",      "ChanceTileData", "JailTileData",
                                          "FightTileData", "GrannyTileData", "TileData"};
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(kRing.size()); ++n) {
    SCOPED_TRACE(kRing[n]);
    std::shared_ptr<TileData> record;
    ASSERT_TRUE(current.TryGetTileData(n, record));
    // The name comes from the object's runtime type, since the pointer itself says TileData for
    // each kind.
    EXPECT_EQ(engine::serialization::TypeRegistry::Global().RuntimeTypeOf(*record)->Name(), kinds[n]);
    EXPECT_EQ(record->TileNumber, n);
    EXPECT_EQ(record->TileID, kRing[n]);
    EXPECT_EQ(record->TileState, ETileState::Neutral);
    EXPECT_FALSE(record->LockedForThisVisit);
    EXPECT_TRUE(record->UpgradableStatValues.empty());
  }
  std::shared_ptr<HomeTileData> home;
  ASSERT_TRUE(current.TryGetTileData(0, home));
  EXPECT_EQ(home->UpgradeLevel, 1);
  std::shared_ptr<BusinessTileData> business;
  ASSERT_TRUE(current.TryGetTileData(2, business));
  EXPECT_EQ(business->Level, 1);
  // Nine records are created but the storage signals once, so preparing a district costs a single
  // save.
  EXPECT_EQ(currentSaves, 1);
  EXPECT_EQ(archiveSaves, 0) << "nothing was current to archive";
}

// Two changed records of different kinds go from the board to the archive, through text and back.
// District 1 is archived when 2 is prepared, and 2 is archived in turn when 1 returns.
TEST_F(DistrictTileDataTest, AnotherDistrictAndBackRestoresRecordsAndKindsAlsoAcrossARestart) {
  Prepare(1);
  std::shared_ptr<KioskTileData> kiosk;
  ASSERT_TRUE(current.TryGetTileData(1, kiosk));
  kiosk->TileState = ETileState::Acquired;
  kiosk->GoodsCount = 6;
  kiosk->UpgradableStatValues[EStatType::Capacity] = 3;
  // The nested cards, the fight type and the name exercise the optional part of a kiosk record,
  // which has to survive the restart as well.
  kiosk->MobData =
      MobData{{DromakCard{.ID = 14, .level = 3, .isEnemy = true}}, EFightType::Claim, "Gena", "", ""};
  // The edited record is handed back through the setter, because changing the object through its
  // pointer gives the storage nothing to signal.
  current.SetTileData(1, kiosk);
  std::shared_ptr<ChanceTileData> chance;
  ASSERT_TRUE(current.TryGetTileData(4, chance));
  chance->TileState = EChanceTileState::Minigame;
  chance->MinigameType = EMinigameType::FortuneWheel;
  current.SetTileData(4, chance);
  // Kept to compare identity later: archiving is expected to move this very object, not a copy
  // with equal values.
  const auto district1 = current.GetTilesData();

  Prepare(2);
  EXPECT_EQ(current.GetTilesData()->DistrictIndex, 2);
  std::shared_ptr<DistrictTilesModel> archived;
  ASSERT_TRUE(archive.TryGetTilesData(1, archived));
  EXPECT_EQ(archived, district1) << "the archive holds the board's own object";
  // From here the storages hold newly parsed objects, so the checks below compare values and not
  // pointers.
  Restart();
  Prepare(1);

  std::shared_ptr<KioskTileData> restored;
  ASSERT_TRUE(current.TryGetTileData(1, restored));
  EXPECT_EQ(restored->TileState, ETileState::Acquired);
  EXPECT_EQ(restored->GoodsCount, 6);
  EXPECT_EQ(restored->UpgradableStatValues.at(EStatType::Capacity), 3);
  ASSERT_TRUE(restored->MobData);
  EXPECT_EQ(restored->MobData->type, EFightType::Claim);
  EXPECT_EQ(restored->MobData->enemyName, "Gena");
  ASSERT_EQ(restored->MobData->mobsters.size(), 1u);
  EXPECT_EQ(restored->MobData->mobsters[0].ID, 14);
  EXPECT_EQ(restored->MobData->mobsters[0].level, 3);
  EXPECT_TRUE(restored->MobData->mobsters[0].isEnemy);
  std::shared_ptr<ChanceTileData> restoredChance;
  ASSERT_TRUE(current.TryGetTileData(4, restoredChance));
  EXPECT_EQ(restoredChance->TileState, EChanceTileState::Minigame);
  EXPECT_EQ(restoredChance->MinigameType, EMinigameType::FortuneWheel);
  // ChanceTileData has a TileState of its own type that hides the one in TileData. The cast
  // reaches the hidden base field, which stays Neutral although the chance state is Minigame.
  EXPECT_EQ(static_cast<const TileData&>(*restoredChance).TileState, ETileState::Neutral);
  std::shared_ptr<DistrictTilesModel> district2;
  ASSERT_TRUE(archive.TryGetTilesData(2, district2));
  EXPECT_EQ(district2->Tiles.size(), kRing.size());
}

// Preparing the district that is already current must leave the same object in place. A rebuilt
// model with equal content would fail the pointer comparison and would cut off records that
// callers still hold.
TEST_F(DistrictTileDataTest, PreparingTheCurrentDistrictChangesAndSavesNothing) {
  Prepare(1);
  const auto tiles = current.GetTilesData();
  // The first Prepare has already saved once, so the counters are cleared to measure the second
  // call alone.
  currentSaves = archiveSaves = 0;
  Prepare(1);
  EXPECT_EQ(current.GetTilesData(), tiles);
  EXPECT_EQ(currentSaves, 0);
  EXPECT_EQ(archiveSaves, 0);
}

// Compares written text, so key names, key order and enum names are all part of the expectation.
// Tile 4 is the chance tile and tile 3 a plain one.
TEST_F(DistrictTileDataTest, TheSavedFormKeepsEachKindAndTheChanceStateUnderOneKey) {
  Prepare(0);
  std::shared_ptr<ChanceTileData> chance;
  ASSERT_TRUE(current.TryGetTileData(4, chance));
  chance->TileState = EChanceTileState::Minigame;
  current.SetTileData(4, chance);
  const engine::Json tiles = (*current.GetJsonToken())["TilesData"]["Tiles"];
  // Two fields are called TileState in this record, but the key appears once, at the end with the
  // derived fields, and holds the chance state. In the plain record below, the base state stands
  // right after TileID.
  EXPECT_EQ(engine::json::Write(tiles["4"]),
            R"({"$type":"MapTile_Chance+ChanceTileData, Dromak.Game","TileNumber":4,"TileID":"C1_01",)"
            R"("LockedForThisVisit":false,"UpgradableStatValues":{},"HasStoppedBy":false,)"
            R"("MinigameType":"Lottery","TileState":"Minigame"})");
  EXPECT_EQ(engine::json::Write(tiles["3"]),
            R"({"TileNumber":3,"TileID":"S1_01","TileState":"Neutral","LockedForThisVisit":false,)"
            R"("UpgradableStatValues":{}})")
      << "the plain kind carries no type name";
  EXPECT_EQ(tiles["1"]["$type"], "MapTile_Kiosk+KioskTileData, Dromak.Game");
  EXPECT_TRUE(tiles["1"]["MobData"].is_null());
}

// A typed look-up fails both when the tile is missing and when it has another kind, while asking
// for the base type accepts any kind.
TEST_F(DistrictTileDataTest, TypedLookUpsAnswerOnlyForTheirKind) {
  Prepare(0);
  std::shared_ptr<BusinessTileData> business;
  EXPECT_FALSE(current.TryGetTileData(1, business)) << "tile 1 is a kiosk";
  EXPECT_EQ(business, nullptr);
  EXPECT_FALSE(current.TryGetTileData(99, business));
  std::shared_ptr<TileData> any;
  EXPECT_TRUE(current.TryGetTileData(1, any));
  // The ring has nine tiles, numbered 0 to 8, so 8 is the last one present and 9 the first one
  // absent.
  EXPECT_TRUE(current.ContainsTile(8));
  EXPECT_FALSE(current.ContainsTile(9));

  const auto kiosks = current.GetTilesDataOfType<KioskTileData>();
  ASSERT_TRUE(kiosks);
  ASSERT_EQ(kiosks->size(), 1u);
  EXPECT_EQ((*kiosks)[0]->TileID, "T1_01");
  EXPECT_EQ(current.GetTilesDataOfType<TileData>()->size(), kRing.size());

  DistrictTilesPreparation::Prepare(current, archive, 5, std::vector<std::string>{"X5", "E5_01"});
  // District 5 is prepared but has no kiosk, so the answer is an empty list. Callers can thereby
  // tell "none of this kind" from "nothing prepared", which gives nullopt.
  EXPECT_EQ(current.GetTilesDataOfType<KioskTileData>(), std::vector<std::shared_ptr<KioskTileData>>{});
}

// Without a prepared district there is nowhere to put a record, so the call logs, stores nothing
// and does not save.
TEST_F(DistrictTileDataTest, SingleRecordsAreInsertedOrReplacedAndNeedAPreparedDistrict) {
  engine::LogCapture log;
  current.SetTileData(0, TileDatas::Create(0, "X1"));
  EXPECT_FALSE(current.ContainsTile(0));
  EXPECT_TRUE(log.ContainsPart("[DistrictCurrentTileDataStorage] No district is prepared")) << log.Dump();
  EXPECT_EQ(currentSaves, 0);

  Prepare(0);
  // Number 12 lies outside the ring of nine and is inserted; number 3 exists and is replaced. With
  // the save made by Prepare, that makes three.
  current.SetTileData(12, TileDatas::Create(12, "F1_02"));
  current.SetTileData(3, TileDatas::Create(3, "S1_01"));
  EXPECT_EQ(currentSaves, 3);
  std::shared_ptr<FightTileData> fight;
  EXPECT_TRUE(current.TryGetTileData(12, fight));
}

// The record found is a business, but the id T1_01 calls for a kiosk. State, visit lock and
// upgrade steps belong to the base and are carried over; Level 4 has no place in a kiosk and is
// lost, and GoodsCount starts at 0.
TEST(TileDatasTest, ARecordOfTheWrongKindIsReplacedKeepingItsBaseFields) {
  engine::LogCapture log;
  BusinessTileData found;
  found.TileNumber = 2;
  found.TileID = "B1_01";
  found.TileState = ETileState::Acquired;
  found.LockedForThisVisit = true;
  found.UpgradableStatValues[EStatType::Sales] = 2;
  found.Level = 4;
  const auto replaced = TileDatas::Replace(found, 2, "T1_01");
  const auto kiosk = std::dynamic_pointer_cast<KioskTileData>(replaced);
  ASSERT_TRUE(kiosk);
  EXPECT_EQ(kiosk->TileNumber, 2);
  EXPECT_EQ(kiosk->TileID, "T1_01");
  EXPECT_EQ(kiosk->TileState, ETileState::Acquired);
  EXPECT_TRUE(kiosk->LockedForThisVisit);
  EXPECT_EQ(kiosk->UpgradableStatValues, (std::map<EStatType, std::int32_t>{{EStatType::Sales, 2}}));
  EXPECT_EQ(kiosk->GoodsCount, 0);
  // The log text names both kinds, so the loss of the derived fields can be traced in a player's
  // log.
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "Tile data of tile 2 is a BusinessTileData, not a KioskTileData; replaced by a "
                           "KioskTileData with its state, visit lock and upgrade steps"))
      << log.Dump();
}

// The first tag names a kind that does not exist, the second a model that is no tile record. Both
// must throw, since falling back to a plain record would silently drop the fields of the real
// kind.
TEST_F(DistrictTileDataTest, AnUnknownTypeNameFailsTheReadInsteadOfGivingAnotherKind) {
  for (const char* tag :
       {"MapTile_Casino+CasinoTileData, Dromak.Game", "WorldMap.Districts.DistrictsModel"}) {
    SCOPED_TRACE(tag);
    // The text is joined from pieces so that the tag is the one thing that differs between the two
    // reads.
    const std::string text =
        std::string(R"({"Version":"1.36.0","TilesData":{"DistrictIndex":0,"Tiles":{"0":)") + R"({"$type":")" +
        tag + R"(","TileNumber":0,"TileID":"X1"}}}})";
    EXPECT_THROW(
        ModelType::Of<DistrictCurrentTileDataModel>().Read(std::string_view(text), SaveJsonSettings()),
        engine::JsonSerializationError);
  }
}

// Feeds one legacy array through the import, mixing usable tiles with elements that hold nothing.
// Enums arrive as numbers or as names, and mobData is itself JSON kept as a text inside the JSON,
// so it has to be parsed a second time.
TEST(DistrictsTileDataMigrationTest, ImportsEveryDistrictsTilesAsRecordsOfTheirKinds) {
  const engine::Json maps = engine::json::Parse(R"([
    {"map_id": 0, "tiles": [
      {"tileID": "X1", "tileNumber": 0, "tileState": 0, "upgradeLevel": 2},
      {"tileID": "T1_01", "tileNumber": 1, "tileState": "Captured", "lockedForThisVisit": true,
       "goodsCount": 4, "upgradableStatValues": {"Capacity": 2, "4": 1},
       "mobData": "{\"mobsters\":[{\"ID\":7,\"level\":2,\"isEnemy\":true}],\"type\":2,\"enemyName\":\"Boris\"}"},
      {"tileID": "C1_01", "tileNumber": 2, "tileState": 1, "minigameType": 3, "hasStoppedBy": true},
      {"tileID": "Q1_01", "tileNumber": 3, "hasFought": true},
      {"tileID": "B1_01"},
      {},
      null
    ]},
    null,
    {},
    {"map_id": 1, "tiles": "none"},
    {"map_id": 2, "tiles": [{"tileID": "J3_01", "tileNumber": 0, "diceRolls": 2}]}
  ])");
  // The legacy save may hold the array as a text.
  for (const engine::Json& value : {maps, engine::Json(engine::json::Write(maps))}) {
    DistrictsTileDataMigration_1_36_0 migration;
    EXPECT_EQ(migration.DataType(), ModelType::Of<DistrictsArchiveTileDataModel>());
    engine::Json legacy = engine::Json::object();
    legacy["mapsData"] = value;
    // The import starts from the default document of the current model, so whatever the legacy
    // save does not mention keeps its default.
    const engine::Json migrated =
        migration.Migrate(ModelType::Of<DistrictsArchiveTileDataModel>().DefaultDocument(), legacy);
    const auto model = ModelType::Of<DistrictsArchiveTileDataModel>()
                           .Read(migrated, SaveJsonSettings())
                           .As<DistrictsArchiveTileDataModel>();
    ASSERT_TRUE(model) << engine::json::Write(migrated);
    // Of the five array elements, just those with map_id 0 and 2 yield an entry. The key is the
    // map_id and not the position: the last element has position 4 but is found under 2.
    ASSERT_EQ(model->TileDatas.size(), 2u) << "elements without content or tiles are skipped";
    const auto& district0 = *model->TileDatas.at(0);
    EXPECT_EQ(district0.DistrictIndex, 0);
    // Looks at the migrated document before it is read, to show that the type name is already
    // written there; without it the reader could not rebuild the business kind.
    EXPECT_THAT(engine::json::Write(migrated["TileDatas"]["0"]["Tiles"]),
                ::testing::HasSubstr(R"("-1":{"$type":"MapTile_Business+BusinessTileData, Dromak.Game")"));

    const auto home = std::dynamic_pointer_cast<HomeTileData>(district0.Tiles.at(0));
    ASSERT_TRUE(home);
    EXPECT_EQ(home->UpgradeLevel, 2);
    const auto kiosk = std::dynamic_pointer_cast<KioskTileData>(district0.Tiles.at(1));
    ASSERT_TRUE(kiosk);
    EXPECT_EQ(kiosk->TileState, ETileState::Captured);
    EXPECT_TRUE(kiosk->LockedForThisVisit);
    EXPECT_EQ(kiosk->GoodsCount, 4);
    // The legacy keys mix a name and a number: "Capacity" stays Capacity with 2, and "4" becomes
    // Sales with 1.
    EXPECT_EQ(kiosk->UpgradableStatValues,
              (std::map<EStatType, std::int32_t>{{EStatType::Capacity, 2}, {EStatType::Sales, 1}}));
    ASSERT_TRUE(kiosk->MobData);
    EXPECT_EQ(kiosk->MobData->type, EFightType::Defence);
    EXPECT_EQ(kiosk->MobData->enemyName, "Boris");
    ASSERT_EQ(kiosk->MobData->mobsters.size(), 1u);
    EXPECT_EQ(kiosk->MobData->mobsters[0].ID, 7);
    const auto chance = std::dynamic_pointer_cast<ChanceTileData>(district0.Tiles.at(2));
    ASSERT_TRUE(chance);
    // The legacy number 1 is read here as a chance state and gives Minigame, because the tile id
    // C1_01 decides which enum applies.
    EXPECT_EQ(chance->TileState, EChanceTileState::Minigame);
    EXPECT_EQ(chance->MinigameType, EMinigameType::FortuneWheel);
    EXPECT_TRUE(chance->HasStoppedBy);
    // A letter that names no type gives the plain kind; a key its kind lacks is dropped on reading.
    const auto& plain = *district0.Tiles.at(3);
    // Applied to a reference, typeid gives the runtime type. A dynamic cast to TileData would
    // succeed for the derived kinds too and prove nothing.
    EXPECT_EQ(typeid(plain), typeid(TileData));
    EXPECT_EQ(plain.TileID, "Q1_01");
    const auto business = std::dynamic_pointer_cast<BusinessTileData>(district0.Tiles.at(-1));
    ASSERT_TRUE(business) << "a tile without a number is kept under -1";
    // The legacy tile gives no level, so the record has the starting value 1, the same as a fresh
    // one.
    EXPECT_EQ(business->Level, 1);
    const auto jail = std::dynamic_pointer_cast<JailTileData>(model->TileDatas.at(2)->Tiles.at(0));
    ASSERT_TRUE(jail);
    EXPECT_EQ(jail->DiceRolls, 2);
  }
}

// Two of the three tiles are skipped with one warning each, and the third is still imported under
// its own number 2, not renumbered to 0.
TEST(DistrictsTileDataMigrationTest, ATileWithoutAnIdIsSkippedWithAWarningAndTheRestImported) {
  engine::LogCapture log;
  DistrictsTileDataMigration_1_36_0 migration;
  const engine::Json migrated = migration.Migrate(
      ModelType::Of<DistrictsArchiveTileDataModel>().DefaultDocument(),
      engine::json::Parse(R"({"mapsData":[{"map_id":3,"tiles":[{"tileNumber":0,"tileState":1},)"
                          R"({"tileID":"","tileNumber":1},{"tileID":"T4_01","tileNumber":2}]}]})"));
  // The migrated record lists neither TileState nor GoodsCount, as the legacy tile had none.
  EXPECT_EQ(engine::json::Write(migrated["TileDatas"]["3"]["Tiles"]),
            R"({"2":{"$type":"MapTile_Kiosk+KioskTileData, Dromak.Game","TileNumber":2,"TileID":"T4_01",)"
            R"("LockedForThisVisit":false,"UpgradableStatValues":{}}})");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2u) << log.Dump();
  EXPECT_TRUE(
      log.ContainsPart("[DistrictsTileDataMigration_1_36_0] A tile of district 3 has no id and is skipped"))
      << log.Dump();
}

// A save without mapsData must return the default document unchanged, so the whole document is
// compared.
TEST(DistrictsTileDataMigrationTest, ASaveWithoutMapsDataKeepsAnEmptyArchive) {
  DistrictsTileDataMigration_1_36_0 migration;
  const engine::Json defaults = ModelType::Of<DistrictsArchiveTileDataModel>().DefaultDocument();
  EXPECT_EQ(migration.Migrate(defaults, engine::json::Parse(R"({"coins":3})")), defaults);
}

}  // namespace district_tile_data_tests
