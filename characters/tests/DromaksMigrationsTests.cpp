/*
 * Checks the two save migrations of the roster model on small JSON documents. The 1.36.0 step
 * takes a default document and a legacy save and moves the roster keys across, and the 1.43.0 step
 * works on an existing roster document and turns spare copies into shards. Tables of cases cover
 * absent, null and wrongly shaped values. The results are compared as JSON and, for the first
 * step, also through the real model type with the save settings, so a key the model doesn't read
 * would show up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/roster/DromaksMigrations.h"
#include "characters/roster/DromaksModel.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "playerdata/SaveJsonSettings.h"
#include "playerdata/StorageModelsCache.h"

namespace dromaks_migrations_tests {

using engine::Json;

Json Parse(const std::string& text) {
  return engine::json::Parse(text);
}

// The default document the save controller hands a model without a file of its own.
Json DefaultDocument() {
  return ModelType::Of<DromaksModel>().DefaultDocument();
}

TEST(DromaksMigration_1_36_0Test, CopiesTheThreeLegacyKeysAndTheModelReadsThem) {
  DromaksMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<DromaksModel>());

  // The snapshot key is spelled "DistinctStartDromakCards" in the legacy save and
  // "DistrictStartDromakCards" in the new document. The old spelling is the one found in the save,
  // so the migration has to look for exactly that.
  const Json legacy = Parse(R"({
    "dromakCards": [{"ID": -1, "level": 4, "experience": 12, "rank": 2, "rankSegment": 0, "count": 3,
                     "isEnemy": false, "isNew": false}],
    "DistinctStartDromakCards": {"0": [{"ID": -1, "level": 1, "experience": 0, "rank": 1, "rankSegment": 0,
                                        "count": 0, "isEnemy": false, "isNew": true}]},
    "gangPreset": [-1],
    "heroName": "not ours"})");
  Json migrated = migration.Migrate(DefaultDocument(), legacy);
  // The test writes the version into the document itself before the model is read from it.
  migrated["Version"] = "1.36.0";

  const auto model = ModelType::Of<DromaksModel>().Read(migrated, SaveJsonSettings()).As<DromaksModel>();
  ASSERT_EQ(model->DromakCards.size(), 1u);
  EXPECT_EQ(model->DromakCards[0].ID, -1);
  EXPECT_EQ(model->DromakCards[0].level, 4);
  EXPECT_EQ(model->DromakCards[0].count, 3);
  ASSERT_EQ(model->DistrictStartDromakCards.count(0), 1u);
  EXPECT_TRUE(model->DistrictStartDromakCards.at(0)[0].isNew);
  EXPECT_THAT(model->GangPreset, ::testing::ElementsAre(-1));
  // The legacy save has no shards, so the value of the default document remains. The unrelated
  // "heroName" isn't carried over.
  EXPECT_TRUE(model->DromakShards.empty());
  EXPECT_FALSE(migrated.contains("heroName"));
}

TEST(DromaksMigration_1_36_0Test, AbsentNullAndMisshapenKeysKeepTheDefaults) {
  struct Case {
    const char* legacy;
    bool warns;
  };
  // An absent key and a null one keep the default quietly. A number where a list belongs and a
  // list where a map belongs keep it too, but with one warning each, hence the two warnings
  // expected below.
  const std::vector<Case> cases = {
      {R"({"dromakCards": [{"ID": 3, "level": 1}]})", false},
      {R"({"dromakCards": [{"ID": 3, "level": 1}], "gangPreset": null, "DistinctStartDromakCards": null})",
       false},
      {R"({"dromakCards": [{"ID": 3, "level": 1}], "gangPreset": 5, "DistinctStartDromakCards": []})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    engine::LogCapture log;
    DromaksMigration_1_36_0 migration;
    const Json migrated = migration.Migrate(DefaultDocument(), Parse(c.legacy));
    EXPECT_EQ(engine::json::Write(migrated["GangPreset"]), "[]");
    EXPECT_EQ(engine::json::Write(migrated["DistrictStartDromakCards"]), "{}");
    // The one well-formed key is still copied, so a bad neighbour doesn't cost the player the
    // cards.
    EXPECT_EQ(migrated["DromakCards"].size(), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warns ? 2u : 0u) << log.Dump();
  }
  DromaksMigration_1_36_0 migration;
  // With an array in place of an object there is nothing to copy, and the default document comes
  // back unchanged.
  EXPECT_EQ(migration.Migrate(DefaultDocument(), Parse("[]")), DefaultDocument())
      << "a legacy save of no object";
}

// Each list entry gives (count - 1) * 10 shards when its count is above 1 and nothing otherwise.
TEST(DromaksMigration_1_43_0Test, TurnsExtraCopiesIntoTenShardsEachAndSetsTheFlagOnlyWhenSomeWereMade) {
  struct Case {
    const char* what;
    const char* cards;
    const char* shards;
    bool pending;
  };
  // Count 3 gives 20, while counts of 1, 0 and -4 give no entry at all. Two entries with id 5 add
  // up: 10 for count 2 plus 30 for count 4 is 40. A missing count gives nothing, and a missing id
  // is read as 0, so its one spare copy lands under "0".
  const std::vector<Case> cases = {
      {"counts 3 and 1", R"([{"ID": 5, "count": 3}, {"ID": 7, "count": 1}])", R"({"5":20})", true},
      {"no duplicates", R"([{"ID": 5, "count": 1}, {"ID": 7, "count": 0}, {"ID": 8, "count": -4}])", "{}",
       false},
      {"one id twice adds up", R"([{"ID": 5, "count": 2}, {"ID": 5, "count": 4}])", R"({"5":40})", true},
      {"missing count and id", R"([{"ID": 6}, {"count": 2}, {"ID": -1, "count": 2}])", R"({"-1":10,"0":10})",
       true},
      {"no list", R"("cards")", "{}", false},
      {"no property", nullptr, "{}", false},
  };
  // The cache is empty, so everything the cases expect has to come from the document itself.
  StorageModelsCache models{ModelsData{}};
  DromaksMigration_1_43_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 43, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts with shards for id 9 and the flag set, so that even a case without spare copies shows
    // both being overwritten, with {} and false.
    Json data = Parse(R"({"Version": "1.36.0", "DromakShards": {"9": 99}, "ShardsOverflowPending": true})");
    // A null pointer in the table leaves the property out, which is a different case from a
    // property that isn't a list.
    if (c.cards) data["DromakCards"] = Parse(c.cards);
    // Taken before the migration runs, for the check that the cards come out as they went in.
    const Json before = data.contains("DromakCards") ? data["DromakCards"] : Json();
    const Json migrated = migration.Migrate(data, models);
    EXPECT_EQ(engine::json::Write(migrated["DromakShards"]), c.shards) << "replaces what was there";
    EXPECT_EQ(migrated["ShardsOverflowPending"], c.pending);
    if (c.cards) {
      EXPECT_EQ(migrated["DromakCards"], before) << "the counts stay";
    }
  }
}

}  // namespace dromaks_migrations_tests
