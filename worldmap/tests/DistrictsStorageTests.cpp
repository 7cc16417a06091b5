/*
 * Checks the storage that knows which district the player is in, which ones are unlocked and where
 * the hero stands. The fixture lists saves and district announcements in one sequence, because a
 * change of district has to be saved first and announced second. Models restored from outside must
 * also lead to an announcement, but just when the district really differs from the one last
 * announced. The migration tests turn legacy saves into the current document and load it into a
 * storage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "playerdata/SaveJsonSettings.h"
#include "worldmap/districts/DistrictsMigrations.h"
#include "worldmap/districts/DistrictsModel.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace districts_storage_tests {

using ::testing::ElementsAre;

// Lets a test describe a model by the few keys it cares about; the keys left out keep the values
// of a new model.
std::shared_ptr<DistrictsModel> ReadModel(const std::string& text) {
  return ModelType::Of<DistrictsModel>()
      .Read(std::string_view(text), SaveJsonSettings())
      .As<DistrictsModel>();
}

// A storage whose saves and district announcements are written down in the order they happen.
class DistrictsStorageTest : public ::testing::Test {
 protected:
  // The model is set before the subscriptions, so the list starts empty.
  DistrictsStorageTest() {
    districts.SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
    districts.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { happened.push_back("saved"); });
    subscription = districts.OnDistrictChanged().Subscribe(
        [this](std::int32_t index) { happened.push_back("district " + std::to_string(index)); });
  }

  DistrictsStorage districts;
  std::vector<std::string> happened;
  // Declared after the list, so it is destroyed before the list that its callback writes to.
  engine::rx::Disposable subscription;
};

TEST_F(DistrictsStorageTest, AFreshSaveStandsOnTheFirstDistrictWithNothingElseKnown) {
  // This storage has not been given a model, yet it has to answer like one with the default model,
  // so that callers may ask before loading is done.
  DistrictsStorage beforeLoad;
  for (const DistrictsStorage* storage : {&beforeLoad, &districts}) {
    EXPECT_EQ(storage->DistrictIndex(), 0);
    EXPECT_EQ(storage->LastUnlockedDistrict(), 0);
    EXPECT_TRUE(storage->IsDistrictUnlocked(0));
    EXPECT_FALSE(storage->IsDistrictUnlocked(1));
    EXPECT_FALSE(storage->ReadyEnterNewDistinct());
    EXPECT_FALSE(storage->ReadyToStartBossFight());
    // Starts at 7 to show that a failed look-up still writes to the argument: it is 0 afterwards,
    // so the caller's old value is not kept.
    std::int32_t tile = 7;
    EXPECT_FALSE(storage->TryGetHeroTile(0, tile));
    EXPECT_EQ(tile, 0);
    EXPECT_FALSE(storage->TryGetTargetHeroTile(0, tile));
  }
  // District 0 is in the unlocked list from the start, and the type name is written as the last
  // key.
  EXPECT_EQ(
      engine::json::Write(*districts.GetJsonToken()),
      R"({"Version":"1.36.0","HeroTile":{},"TargetHeroTile":{},"DistrictIndex":0,"LastUnlockedDistrict":0,)"
      R"("UnlockedDistricts":[0],"ReadyEnterNewDistinct":false,"ReadyToStartBossFight":false,)"
      R"("$type":"WorldMap.Districts.DistrictsModel, Dromak.Game"})");
}

// The cases share one storage and run in order, each on the state left by those before. Only the
// list of events is compared inside the loop; the stored values are checked once at the end.
TEST_F(DistrictsStorageTest, EachOperationSavesOrNotAsItsContractSays) {
  struct Case {
    const char* what;
    std::function<void(DistrictsStorage&)> act;
    std::vector<std::string> happened;
  };
  // Just the repeated unlock is silent. The other operations save even when nothing changes, as
  // with clearing an absent target or setting the same flag, and the same index is announced again
  // as well.
  const std::vector<Case> cases = {
      {"a repeated unlock", [](DistrictsStorage& d) { d.UnlockNewDistrict(0); }, {}},
      {"a new unlock", [](DistrictsStorage& d) { d.UnlockNewDistrict(2); }, {"saved"}},
      {"lock-all", [](DistrictsStorage& d) { d.LockAllDistrictsExcept(0); }, {"saved"}},
      {"clearing an absent target", [](DistrictsStorage& d) { d.ClearTargetHeroTile(4); }, {"saved"}},
      {"the same index", [](DistrictsStorage& d) { d.SetDistrictIndex(0); }, {"saved", "district 0"}},
      {"another index", [](DistrictsStorage& d) { d.SetDistrictIndex(5); }, {"saved", "district 5"}},
      {"an unchanged flag", [](DistrictsStorage& d) { d.SetReadyEnterNewDistinct(false); }, {"saved"}},
      {"the boss flag", [](DistrictsStorage& d) { d.SetReadyToStartBossFight(true); }, {"saved"}},
      {"the last unlocked", [](DistrictsStorage& d) { d.SetLastUnlockedMap(3); }, {"saved"}},
      {"a hero tile", [](DistrictsStorage& d) { d.SetHeroTile(1, 12); }, {"saved"}},
      {"a target", [](DistrictsStorage& d) { d.SetTargetHeroTile(1, 3); }, {"saved"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so an expected list holds the events of one operation alone.
    happened.clear();
    c.act(districts);
    EXPECT_EQ(happened, c.happened);
  }
  // What they stored.
  EXPECT_EQ(districts.DistrictIndex(), 5);
  EXPECT_EQ(districts.LastUnlockedDistrict(), 3);
  EXPECT_TRUE(districts.ReadyToStartBossFight());
  std::int32_t tile = 0;
  ASSERT_TRUE(districts.TryGetHeroTile(1, tile));
  EXPECT_EQ(tile, 12);
  ASSERT_TRUE(districts.TryGetTargetHeroTile(1, tile));
  EXPECT_EQ(tile, 3);
  // Hero tile and target are kept apart for the same district: clearing target 3 must not touch
  // hero tile 12.
  districts.ClearTargetHeroTile(1);
  EXPECT_FALSE(districts.TryGetTargetHeroTile(1, tile));
  EXPECT_TRUE(districts.TryGetHeroTile(1, tile)) << "the hero tile stays";
}

// Covers both starting points: the district to keep is unlocked already, as with 2 and 3, or still
// locked, as with 2 alone. In the second pass 3 has to be added, or no district would be left
// unlocked.
TEST_F(DistrictsStorageTest, LockAllLeavesExactlyTheGivenDistrict) {
  for (const std::vector<std::int32_t>& before :
       {std::vector<std::int32_t>{2, 3}, std::vector<std::int32_t>{2}}) {
    // Brings the storage back to district 2 alone, since the previous pass ended with 3. The
    // unlock of 2 that follows is then a repeat and changes nothing.
    districts.LockAllDistrictsExcept(2);
    for (std::int32_t d : before) districts.UnlockNewDistrict(d);
    districts.LockAllDistrictsExcept(3);
    EXPECT_FALSE(districts.IsDistrictUnlocked(2));
    EXPECT_TRUE(districts.IsDistrictUnlocked(3));
    // IsDistrictUnlocked cannot show a district listed twice, so the list is read back from the
    // written form and must be exactly one 3.
    EXPECT_EQ(ReadModel(engine::json::Write(*districts.GetJsonToken()))->UnlockedDistricts,
              std::vector<std::int32_t>{3});
  }
}

// The storage has to remember the last announced district: the model moves from 1 to 1, then to 2
// and then to 0, and just the two real changes are announced.
TEST_F(DistrictsStorageTest, ARestoredModelOnAnotherDistrictIsAnnouncedOnce) {
  districts.SetDistrictIndex(1);
  happened.clear();
  int updates = 0;
  districts.OnModelUpdated().Subscribe([&] { ++updates; });

  // The same district: listeners are up to date already.
  districts.SetData(ModelObject::Of(ReadModel(R"({"DistrictIndex":1,"LastUnlockedDistrict":2})")));
  EXPECT_TRUE(happened.empty());
  // A cloud copy on another district, applied in place and then reloaded from its files.
  districts.SetData(ModelObject::Of(ReadModel(R"({"DistrictIndex":2,"LastUnlockedDistrict":2})")));
  // District 2 was announced when the data was set, so this second notice about the same model
  // must not announce it again.
  districts.NotifyModelUpdated();
  EXPECT_THAT(happened, ElementsAre("district 2"));
  // Here the model is swapped silently, and the change to district 0 has been announced once by
  // the time the notice is done.
  districts.SetDataSilent(ModelObject::Of(ReadModel(R"({"DistrictIndex":0})")));
  districts.NotifyModelUpdated();
  EXPECT_THAT(happened, ElementsAre("district 2", "district 0")) << "no save comes of it";
  // Two calls of SetData and two of NotifyModelUpdated make four updates. The first one counts
  // although its district was unchanged, so listeners to the model hear more often than listeners
  // to the district.
  EXPECT_EQ(updates, 4);
}

// A null in the save counts as an absent value. For the unlocked list that means [0] and not an
// empty list, which would lock the player out of the first district.
TEST_F(DistrictsStorageTest, AStoredNullReadsAsTheNewModelsValue) {
  const auto model = ReadModel(R"({"Version":"1.36.0","HeroTile":null,"DistrictIndex":null,)"
                               R"("UnlockedDistricts":null,"ReadyEnterNewDistinct":null})");
  ASSERT_TRUE(model);
  districts.SetDataSilent(ModelObject::Of(model));
  EXPECT_EQ(districts.DistrictIndex(), 0);
  EXPECT_TRUE(districts.IsDistrictUnlocked(0));
  EXPECT_FALSE(districts.ReadyEnterNewDistinct());
  // Writing a tile shows that the null map was replaced by a usable one, not merely tolerated when
  // read.
  districts.SetHeroTile(0, 4);
  std::int32_t tile = 0;
  EXPECT_TRUE(districts.TryGetHeroTile(0, tile));
  EXPECT_EQ(tile, 4);
}

// Each case compares the whole migrated document as text, then loads it into a storage to show
// that the result is usable and not just well formed.
TEST(DistrictsMigrationTest, ImportsTheSixLegacyValuesAndKeepsDefaultsForAbsentOnes) {
  struct Case {
    const char* legacy;
    const char* model;
  };
  // The legacy list [1,2] replaces the default [0] instead of being merged with it, and the
  // foreign key "coins" leaves no trace.
  const Case cases[] = {
      {R"({"heroTile":{"0":5,"1":12},"mapIndex":1,"lastUnlockedMap":2,"_unlockedDistincts":[1,2],)"
       R"("ReadyEnterNewDistinct":true,"ReadyToStartBossFight":true,"coins":4})",
       R"({"Version":"1.36.0","HeroTile":{"0":5,"1":12},"TargetHeroTile":{},"DistrictIndex":1,)"
       R"("LastUnlockedDistrict":2,"UnlockedDistricts":[1,2],"ReadyEnterNewDistinct":true,)"
       R"("ReadyToStartBossFight":true})"},
      // A save without hero tiles: the board puts the hero on the first tile.
      {R"({"mapIndex":2})",
       R"({"Version":"1.36.0","HeroTile":{},"TargetHeroTile":{},"DistrictIndex":2,"LastUnlockedDistrict":0,)"
       R"("UnlockedDistricts":[0],"ReadyEnterNewDistinct":false,"ReadyToStartBossFight":false})"},
  };
  DistrictsMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<DistrictsModel>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    const engine::Json migrated =
        migration.Migrate(ModelType::Of<DistrictsModel>().DefaultDocument(), engine::json::Parse(c.legacy));
    EXPECT_EQ(engine::json::Write(migrated), c.model);
    const auto model =
        ModelType::Of<DistrictsModel>().Read(migrated, SaveJsonSettings()).As<DistrictsModel>();
    ASSERT_TRUE(model);
    DistrictsStorage districts;
    districts.SetDataSilent(ModelObject::Of(model));
    std::int32_t tile = 0;
    // The expected answer is taken from the legacy text itself: the first case mentions heroTile
    // and has a tile for district 0, the second does not and the look-up fails.
    EXPECT_EQ(districts.TryGetHeroTile(0, tile), std::string(c.legacy).find("heroTile") != std::string::npos);
  }
}

// One unusable value must not stop the import: the array, the text and the null each leave their
// default in place, while lastUnlockedMap beside them is still taken over as 3.
TEST(DistrictsMigrationTest, ALegacyValueOfTheWrongKindKeepsTheDefaultWithAWarning) {
  engine::LogCapture log;
  DistrictsMigration_1_36_0 migration;
  const engine::Json migrated = migration.Migrate(
      ModelType::Of<DistrictsModel>().DefaultDocument(),
      engine::json::Parse(
          R"({"heroTile":[1],"mapIndex":"two","_unlockedDistincts":null,"lastUnlockedMap":3})"));
  EXPECT_EQ(migrated["HeroTile"], engine::Json::object());
  EXPECT_EQ(migrated["DistrictIndex"], 0);
  EXPECT_EQ(migrated["UnlockedDistricts"], engine::json::Parse("[0]"));
  EXPECT_EQ(migrated["LastUnlockedDistrict"], 3);
  // Three values were unusable but two warnings are expected, so not every fallback to a default
  // is reported.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart(R"([DistrictsMigration_1_36_0] The legacy "heroTile" is no object ([1]))"))
      << log.Dump();
}

}  // namespace districts_storage_tests
