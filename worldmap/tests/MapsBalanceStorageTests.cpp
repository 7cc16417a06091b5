/*
 * Checks a storage that keeps one map of whole numbers for each value kind, and the migration that
 * fills its model from an older document. The fixture writes the save signal and the value signal
 * into one list, so a test can compare which were raised and in what order. Loading goes through
 * SetData, which announces the values, or SetDataSilent, which does not. Written JSON is compared
 * as exact text, so field names and their order are part of what is checked.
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
#include "worldmap/districts/MapsBalanceMigrations.h"
#include "worldmap/districts/MapsBalanceStorage.h"

namespace maps_balance_storage_tests {

using ::testing::ElementsAre;

// The text is read under the same save settings as the migrated document below. A caller should
// assert the result before using it.
std::shared_ptr<MapsBalanceModel> ReadModel(const std::string& text) {
  return ModelType::Of<MapsBalanceModel>()
      .Read(std::string_view(text), SaveJsonSettings())
      .As<MapsBalanceModel>();
}

class MapsBalanceStorageTest : public ::testing::Test {
 protected:
  MapsBalanceStorageTest() {
    // The silent fill comes before the subscriptions, so the list of happenings starts empty.
    balances.SetDataSilent(ModelType::Of<MapsBalanceModel>().CreateDefault());
    balances.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { happened.push_back("saved"); });
    balances.OnValueChanged().Subscribe(
        [this](EMapValueKind kind) { happened.push_back(engine::Enum::ToString(kind)); });
  }

  MapsBalanceStorage balances;
  std::vector<std::string> happened;
};

TEST_F(MapsBalanceStorageTest, ANewModelKnowsOnlyTheFirstDistrict) {
  // This storage never receives a model, yet it must answer like one holding the default model:
  // key 0 present with value 0, key 1 absent.
  MapsBalanceStorage beforeLoad;
  for (const MapsBalanceStorage* storage : {&beforeLoad, &balances}) {
    for (const EMapValueKind kind : engine::Enum::GetValues<EMapValueKind>()) {
      EXPECT_EQ(storage->Get(kind, 0), 0);
      EXPECT_TRUE(storage->ContainsKey(kind, 0));
      EXPECT_FALSE(storage->ContainsKey(kind, 1));
      // The 9 is there to be overwritten: a failed lookup must still set its output to 0.
      std::int32_t value = 9;
      EXPECT_FALSE(storage->TryGetValue(kind, 1, value));
      EXPECT_EQ(value, 0);
    }
  }
}

TEST_F(MapsBalanceStorageTest, ChangesSaveAndRaiseOnlyWhenAMapChanged) {
  struct Case {
    const char* what;
    std::function<void(MapsBalanceStorage&)> act;
    std::vector<std::string> happened;
  };
  // The cases share one storage and build on each other, so their order matters. The removal takes
  // key 0, the sole entry of the default LastBalance map, and thereby leaves the empty map that
  // the next case clears. Writing 150 over 150 still saves and raises, since a set counts as a
  // change whatever value was there.
  const std::vector<Case> cases = {
      {"a new entry",
       [](MapsBalanceStorage& b) { b.Set(EMapValueKind::TotalRubs, 2, 150); },
       {"saved", "TotalRubs"}},
      {"an equal set",
       [](MapsBalanceStorage& b) { b.Set(EMapValueKind::TotalRubs, 2, 150); },
       {"saved", "TotalRubs"}},
      {"a missing removal",
       [](MapsBalanceStorage& b) { EXPECT_FALSE(b.Remove(EMapValueKind::LastBalance, 5)); },
       {}},
      {"a removal",
       [](MapsBalanceStorage& b) { EXPECT_TRUE(b.Remove(EMapValueKind::LastBalance, 0)); },
       {"saved", "LastBalance"}},
      {"clearing an empty map", [](MapsBalanceStorage& b) { b.Clear(EMapValueKind::LastBalance); }, {}},
      {"clearing",
       [](MapsBalanceStorage& b) { b.Clear(EMapValueKind::LastAuthority); },
       {"saved", "LastAuthority"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied before each step, so the comparison sees that step's signals alone.
    happened.clear();
    c.act(balances);
    EXPECT_EQ(happened, c.happened);
  }
  EXPECT_EQ(balances.Get(EMapValueKind::TotalRubs, 2), 150);
  EXPECT_FALSE(balances.ContainsKey(EMapValueKind::LastBalance, 0));
  EXPECT_FALSE(balances.ContainsKey(EMapValueKind::LastAuthority, 0));
  // The totals hold the default entry for 0 beside the new one for 2. The removed and cleared maps
  // are written as empty objects and do not regain their default entry.
  EXPECT_EQ(engine::json::Write(*balances.GetJsonToken()),
            R"({"Version":"1.36.0","TotalRubsPerMap":{"0":0,"2":150},"LastBalancePerMap":{},)"
            R"("LastAuthorityPerMap":{},"$type":"WorldMap.Districts.MapsBalanceModel, Dromak.Game"})");
}

TEST_F(MapsBalanceStorageTest, AnUnsupportedKindIsLoggedAndChangesSavesAndRaisesNothing) {
  engine::LogCapture log;
  // The cast makes a kind beyond those the storage supports, which no named enumerator would
  // reach.
  const auto unsupported = static_cast<EMapValueKind>(3);
  EXPECT_EQ(balances.Get(unsupported, 0), 0);
  EXPECT_FALSE(balances.ContainsKey(unsupported, 0));
  balances.Set(unsupported, 0, 40);
  EXPECT_FALSE(balances.Remove(unsupported, 0));
  balances.Clear(unsupported);
  EXPECT_TRUE(happened.empty());
  // Get, ContainsKey, Set, Remove and Clear were called once each, so five lines mean one line per
  // call.
  EXPECT_EQ(log.Count("Unsupported EMapValueKind: 3"), 5u) << log.Dump();
  // The 40 must not have landed in a supported map under the same key.
  EXPECT_EQ(balances.Get(EMapValueKind::TotalRubs, 0), 0);
}

TEST_F(MapsBalanceStorageTest, ARestoredModelIsAnnouncedForEveryKindInOrder) {
  balances.SetData(ModelObject::Of(ReadModel(R"({"TotalRubsPerMap":{"0":10,"1":25}})")));
  // The list has no "saved" in it: restoring a model tells the value listeners but does not ask
  // for another save.
  EXPECT_THAT(happened, ElementsAre("TotalRubs", "LastBalance", "LastAuthority"));
  EXPECT_EQ(balances.Get(EMapValueKind::TotalRubs, 1), 25);
  happened.clear();
  balances.SetDataSilent(ModelType::Of<MapsBalanceModel>().CreateDefault());
  EXPECT_TRUE(happened.empty()) << "a load's fill is silent";

  balances.Dispose();
  balances.Set(EMapValueKind::TotalRubs, 0, 1);
  // The save subscription outlives the disposal, so the set is still recorded as saved, but no
  // kind name follows it.
  EXPECT_THAT(happened, ElementsAre("saved")) << "disposal drops the value handlers";
}

TEST_F(MapsBalanceStorageTest, AStoredNullMapReadsAsItsDefaultAndKeepsItsWrites) {
  const auto model = ReadModel(R"({"Version":"1.36.0","TotalRubsPerMap":null,"LastBalancePerMap":null})");
  ASSERT_TRUE(model);
  balances.SetDataSilent(ModelObject::Of(model));
  EXPECT_TRUE(balances.ContainsKey(EMapValueKind::TotalRubs, 0));
  // The stored map was null, so the write has to go into a map that the model then keeps; a
  // temporary default would lose the 300.
  balances.Set(EMapValueKind::LastBalance, 1, 300);
  EXPECT_EQ(balances.Get(EMapValueKind::LastBalance, 1), 300);
}

TEST(MapsBalanceMigrationTest, ImportsTheThreeMapsAndKeepsDefaultsForAbsentOrDamagedOnes) {
  engine::LogCapture log;
  MapsBalanceMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<MapsBalanceModel>());
  // The default document is the base and the old one is laid over it. The old text covers three
  // situations: a usable map, a map that is absent (the last balance) and one of the wrong type
  // (the authority, given as a string). The old names also begin with a small letter, unlike the
  // new ones.
  const engine::Json migrated = migration.Migrate(
      ModelType::Of<MapsBalanceModel>().DefaultDocument(),
      engine::json::Parse(R"({"totalRubsPerMap":{"0":500,"1":70},"lastAuthorityPerMap":"high"})"));
  EXPECT_EQ(engine::json::Write(migrated),
            R"({"Version":"1.36.0","TotalRubsPerMap":{"0":500,"1":70},"LastBalancePerMap":{"0":0},)"
            R"("LastAuthorityPerMap":{"0":0}})");
  // The single warning belongs to the damaged map; an absent one is filled from the defaults
  // without a line.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << log.Dump();
  // Reading the result back shows that the migrated text is also a valid model, with its string
  // keys turned into numbers.
  const auto model =
      ModelType::Of<MapsBalanceModel>().Read(migrated, SaveJsonSettings()).As<MapsBalanceModel>();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->TotalRubsPerMap.at(1), 70);
}

}  // namespace maps_balance_storage_tests
