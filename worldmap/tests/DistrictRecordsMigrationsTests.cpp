/*
 * Checks the migrations that split one old per-district save block into seven separate record
 * models, each keyed by district. A shared legacy save and a table of expected records let the
 * same loop run over all the migrations, comparing written JSON text. Further tests deserialize
 * some results into their models, to show that gaps in old data end up as usable defaults. The
 * remaining ones feed malformed districts or no district block at all, where the import must still
 * return a valid model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "worldmap/records/DistrictRecordsMigrations.h"
#include "worldmap/records/DistrictsBattleModel.h"
#include "worldmap/records/DistrictsCompletedModel.h"
#include "worldmap/records/DistrictsDromakModel.h"
#include "worldmap/records/DistrictsEconomyModel.h"
#include "worldmap/records/DistrictsGoodsModel.h"
#include "worldmap/records/DistrictsStatsModel.h"
#include "worldmap/records/DistrictsTileModel.h"

namespace district_records_migrations_tests {

using engine::Json;
using engine::json::Parse;

// Two old districts: 0 with every old key, 2 with none but a null list and a lap count of null.
const char* kLegacy = R"({
  "mapsSaveData": {
    "0": {
      "battlesData": {"Attack": {"winCount": 2, "loseCount": 1}},
      "completeQuestData": ["Q1"], "completeAchievementData": ["A1"],
      "currenciesEarned": {"dict": {"RUB": {"type": "RUB", "amount": 5}}},
      "currenciesSpent": {"dict": {}}, "collectablesEarned": {"RUB": 5}, "collectablesSpent": {},
      "goodsData": {"X": {"buyCount": 3, "sellCount": 1}},
      "dromaksData": {"12": {"recieveCount": 1, "level": 2, "upgradeCount": 1, "mergeCount": 0}},
      "LapsCount": 7, "rollsData": [{"Item1": 6, "Item2": 6}], "jailEscapeData": [2],
      "tilesData": {"T1": {"passCount": 1, "reachCount": 0, "bought": 1, "claimed": 0, "level": 1,
                           "upgradeCount": 1, "reclaimCount": 0}}
    },
    "2": {"rollsData": null, "LapsCount": null}
  },
  "dromakCards": []
})";

// One row per migration; holding it through the interface lets a single loop drive all of them.
struct MigrationCase {
  std::shared_ptr<ILegacyPlayerDataMigration> migration;
  // Compared with the name of the type the migration says it writes, so a migration aimed at the
  // wrong model is caught.
  const char* modelName;
  // District 0's record as imported.
  const char* record0;
};

// Only the outer keys change, for example battlesData to BattlesData; what lies beneath, such as
// winCount, is carried over as it was. The expected strings are compared as text, so key order and
// the lack of spaces count as well.
std::vector<MigrationCase> Cases() {
  return {
      {std::make_shared<DistrictsBattleMigration_1_36_0>(), "DistrictsBattleModel",
       R"({"BattlesData":{"Attack":{"winCount":2,"loseCount":1}}})"},
      {std::make_shared<DistrictsCompletedMigration_1_36_0>(), "DistrictsCompletedModel",
       R"({"CompleteQuestData":["Q1"],"CompleteAchievementData":["A1"]})"},
      {std::make_shared<DistrictsEconomyMigration_1_36_0>(), "DistrictsEconomyModel",
       R"({"CurrenciesEarned":{"dict":{"RUB":{"type":"RUB","amount":5}}},"CurrenciesSpent":{"dict":{}},)"
       R"("CollectablesEarned":{"RUB":5},"CollectablesSpent":{}})"},
      {std::make_shared<DistrictsGoodsMigration_1_36_0>(), "DistrictsGoodsModel",
       R"({"GoodsData":{"X":{"buyCount":3,"sellCount":1}}})"},
      {std::make_shared<DistrictsDromakMigration_1_36_0>(), "DistrictsDromakModel",
       R"({"DromaksData":{"12":{"recieveCount":1,"level":2,"upgradeCount":1,"mergeCount":0}}})"},
      {std::make_shared<DistrictsStatsMigration_1_36_0>(), "DistrictsStatsModel",
       R"({"LapsCount":7,"RollsData":[{"Item1":6,"Item2":6}],"JailEscapeData":[2]})"},
      {std::make_shared<DistrictsTileMigration_1_36_0>(), "DistrictsTileModel",
       R"({"TilesData":{"T1":{"passCount":1,"reachCount":0,"bought":1,"claimed":0,"level":1,"upgradeCount":1,)"
       R"("reclaimCount":0}}})"},
  };
}

// Runs each migration on an empty 1.36.0 model and the full legacy save.
TEST(DistrictRecordsMigrationsTest, EachKindTakesItsKeysOfEveryOldDistrictInTableOrder) {
  for (const MigrationCase& c : Cases()) {
    SCOPED_TRACE(c.modelName);
    EXPECT_EQ(c.migration->ToVersion(), engine::Version(1, 36, 0));
    EXPECT_EQ(c.migration->DataType().Name(), c.modelName);
    const Json migrated = c.migration->Migrate(Parse(R"({"Version":"1.36.0","DistrictsData":{}})"), Parse(kLegacy));
    ASSERT_TRUE(migrated["DistrictsData"].is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : migrated["DistrictsData"].items()) keys.push_back(key);
    // District 2 has nothing but nulls, yet it gets a record in every model, and the old order of
    // districts is kept.
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(engine::json::Write(migrated["DistrictsData"]["0"]), c.record0);
  }
}

TEST(DistrictRecordsMigrationsTest, MissingAndNullOldKeysReadAsTheRecordsDefaults) {
  const Json legacy = Parse(kLegacy);
  // Constant, so the three migrations below start from the same empty model.
  const Json empty = Parse(R"({"Version":"1.36.0","DistrictsData":{}})");
  // The lap count reads as 0 when missing or null.
  const Json stats = DistrictsStatsMigration_1_36_0().Migrate(empty, legacy);
  // The old value is null; the import writes the number 0 in its place.
  EXPECT_EQ(stats["DistrictsData"]["2"]["LapsCount"], 0);

  // Each imported model reads back with empty lists and maps and zero amounts for district 2.
  const auto settings = engine::serialization::JsonSettings::Save();
  // Goes through written text and the save settings, so the imported JSON is proved readable as a
  // model and not just well shaped.
  auto statsModel = engine::serialization::Deserialize<DistrictsStatsModel>(engine::json::Write(stats), settings);
  ASSERT_TRUE(statsModel);
  const auto* district2 = statsModel->DistrictsData.Find(2);
  ASSERT_NE(district2, nullptr);
  // Two kinds of gap with one outcome: rollsData was null and jailEscapeData was missing, and both
  // read as an empty list.
  EXPECT_TRUE(district2->RollsData.empty());
  EXPECT_TRUE(district2->JailEscapeData.empty());

  const Json economy = DistrictsEconomyMigration_1_36_0().Migrate(empty, legacy);
  auto economyModel = engine::serialization::Deserialize<DistrictsEconomyModel>(engine::json::Write(economy), settings);
  ASSERT_TRUE(economyModel);
  ASSERT_NE(economyModel->DistrictsData.Find(2), nullptr);
  // District 2 had no currency key, yet two entries are expected: the model's own default
  // dictionary must survive, so a missing key must not be imported as an empty dictionary.
  EXPECT_EQ(economyModel->DistrictsData.Find(2)->CurrenciesEarned.dict.Count(), 2u);
  // District 0 shows that real amounts survive the same trip: its old collectablesEarned held RUB
  // 5.
  EXPECT_EQ(economyModel->DistrictsData.Find(0)->CollectablesEarned.At(Collectable::RUB), 5);

  const Json completed = DistrictsCompletedMigration_1_36_0().Migrate(empty, legacy);
  auto completedModel =
      engine::serialization::Deserialize<DistrictsCompletedModel>(engine::json::Write(completed), settings);
  ASSERT_TRUE(completedModel);
  EXPECT_TRUE(completedModel->DistrictsData.Find(2)->CompleteQuestData.empty());
}

// Covers three malformed shapes: a number, a null, and an object whose fields have the wrong
// types.
TEST(DistrictRecordsMigrationsTest, AnOldDistrictThatIsNoObjectBecomesADefaultRecord) {
  const Json legacy = Parse(R"({"mapsSaveData":{"3":5,"4":null,"5":{"LapsCount":"many","rollsData":7}}})");
  const Json stats = DistrictsStatsMigration_1_36_0().Migrate(Parse(R"({"Version":"1.36.0","DistrictsData":{}})"), legacy);
  // Districts 3 and 4 have no fields to take, so only the lap count is written, as 0. In district
  // 5 the text "many" also becomes 0, while rollsData 7 is copied unchecked under its new name.
  // Keys that were absent stay absent and are not written as null.
  EXPECT_EQ(engine::json::Write(stats["DistrictsData"]),
            R"({"3":{"LapsCount":0},"4":{"LapsCount":0},"5":{"LapsCount":0,"RollsData":7}})");
  // Reads back just districts 3 and 4, whose records hold nothing but the zero lap count.
  auto model = engine::serialization::Deserialize<DistrictsStatsModel>(
      engine::json::Write(DistrictsStatsMigration_1_36_0().Migrate(
          Parse(R"({"Version":"1.36.0","DistrictsData":{}})"), Parse(R"({"mapsSaveData":{"3":5,"4":null}})"))),
      engine::serialization::JsonSettings::Save());
  ASSERT_TRUE(model);
  // Both districts are kept as default records; neither is dropped for being malformed.
  EXPECT_EQ(model->DistrictsData.Count(), 2u);
}

TEST(DistrictRecordsMigrationsTest, ALegacySaveWithoutDistrictsLeavesTheRecordsEmptyWithAWarning) {
  // The district block is missing, null, or an array where an object is expected; all three must
  // be treated alike.
  for (const char* legacy : {R"({"dromakCards":[]})", R"({"mapsSaveData":null})", R"({"mapsSaveData":[1]})"}) {
    SCOPED_TRACE(legacy);
    for (const MigrationCase& c : Cases()) {
      // Captured anew for each migration, so the count of one below means one warning per
      // migration and not one per save.
      engine::LogCapture log;
      const Json migrated = c.migration->Migrate(Parse(R"({"Version":"1.36.0","DistrictsData":{}})"), Parse(legacy));
      // The model passed in comes back unchanged, version included.
      EXPECT_EQ(engine::json::Write(migrated), R"({"Version":"1.36.0","DistrictsData":{}})");
      EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
      // The warning has to quote the old key, so the log tells which part of the save was not
      // found.
      EXPECT_TRUE(log.ContainsPart("\"mapsSaveData\"")) << c.modelName;
    }
  }
}

}  // namespace district_records_migrations_tests
