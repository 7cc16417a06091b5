/*
 * Exercises the shop's save storage and the migrations that bring older save JSON to the model it
 * works on. The fixture loads a model into the storage and counts three notifications: data
 * changed, write requested and upload triggered. Tests then compare both the stored values and the
 * running counts, so a silent write or a needless notification fails them. One test leaves out the
 * loading step to check refusal, and the last one follows JSON through two migration steps into a
 * deserialized model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/shop/ShopMigrations.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopStorage.h"
#include "playerdata/SaveJsonSettings.h"
#include "playerdata/StorageModelsCache.h"

namespace shop_storage_tests {

// Builds a record in one expression; the id inside it is separate from the id passed to
// SetShopItemData, so tests give both.
ShopItemSaveData Save(const char* id, int left) {
  ShopItemSaveData save;
  save.Id = id;
  save.ProductsLeft = left;
  return save;
}

// Flattens the saves to "id:left" strings in stored order, so one comparison catches a wrong
// count, a lost duplicate and a changed position.
std::vector<std::string> Entries(ShopModel& model) {
  std::vector<std::string> entries;
  for (const auto& save : model.PurchasedShopItemsSaves) entries.push_back(save.Id + ":" + std::to_string(save.ProductsLeft));
  return entries;
}

class ShopStorageTest : public ::testing::Test {
 protected:
  // The model is set before the counters subscribe, so nothing raised by SetData is counted and
  // each test starts from zero.
  ShopStorageTest() {
    storage.SetData(ModelObject::Of(model));
    storage.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++changes; });
    storage.OnSaveRequested().Subscribe([this](IPlayerDataStorage&) { ++writes; });
    storage.OnSaveTriggered().Subscribe([this](EMetaSavePriority) { ++uploads; });
  }

  std::shared_ptr<ShopModel> model = std::make_shared<ShopModel>();
  ShopStorage storage;
  int changes = 0;
  int writes = 0;
  int uploads = 0;
};

TEST_F(ShopStorageTest, ItemStateIsReplacedInPlaceAndTheFirstOfTwoEntriesIsRead) {
  storage.AddShopItemData(Save("big_case", 3));
  storage.AddShopItemData(Save("case", 1));
  storage.AddShopItemData(Save("case", 9));
  // An existing id keeps its position: big_case stays first and goes from 3 to 2. The next call
  // uses an unknown id, which is appended at the end.
  storage.SetShopItemData("big_case", Save("big_case", 2));
  storage.SetShopItemData("energy_25", Save("energy_25", 5));
  EXPECT_EQ(Entries(*model), (std::vector<std::string>{"big_case:2", "case:1", "case:9", "energy_25:5"}));
  ShopItemSaveData read;
  ASSERT_TRUE(storage.TryGetShopItemData("case", read));
  EXPECT_EQ(read.ProductsLeft, 1);
  EXPECT_FALSE(storage.TryGetShopItemData("ticket_1", read));
  // Three adds and two sets give 5; neither the successful read nor the failed one counts as a
  // change.
  EXPECT_EQ(changes, 5);

  engine::DateTime date;
  storage.SetSubscriptionBuyDateTime("", engine::DateTime(2026, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_FALSE(storage.TryGetSubscriptionBuyDateTime("", date));
  EXPECT_EQ(changes, 5) << "an empty id is ignored";
}

TEST_F(ShopStorageTest, ThePremiumRecordIsMadeLazilyAndANullOneIsStoredEmpty) {
  // Clearing the field forces the path where Premium() has to create the record itself.
  model->Premium = nullptr;
  const auto first = storage.Premium();
  ASSERT_NE(first, nullptr);
  // Compares pointers, not contents: a fresh but equal record on each call would fail here.
  EXPECT_EQ(storage.Premium(), first) << "the stored record, not a new one each time";
  EXPECT_EQ(changes, 0) << "making the record is no change";

  auto granted = std::make_shared<PremiumEntitlementSaveData>();
  granted->Source = EPremiumSource::Admin;
  storage.SetPremium(granted);
  EXPECT_EQ(storage.Premium()->Source, EPremiumSource::Admin);
  storage.SetPremium(nullptr);
  // After a null is set, the getter still yields a record, equal to a default-constructed one, so
  // callers on a loaded save need no null branch.
  EXPECT_EQ(*storage.Premium(), PremiumEntitlementSaveData{});
  EXPECT_EQ(changes, 2);

  storage.ClearLegacyEndDates();
  EXPECT_EQ(changes, 2) << "clearing nothing is no change";
  storage.SetLegacyEndDate("bucks_sub", engine::DateTime(2026, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_TRUE(storage.ContainsSubscriptionEndDate("bucks_sub"));
  storage.ClearLegacyEndDates();
  EXPECT_TRUE(storage.LegacyEndDates().empty());
  // The count was 2; setting one date and clearing a non-empty set add one each.
  EXPECT_EQ(changes, 4);

  // One call must raise both the write request and the upload trigger, once each.
  storage.SaveNow();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(uploads, 1);
}

TEST(ShopStorageNotLoadedTest, WritesBeforeTheSaveLoadsAreRefusedWithTheirOperationNamed) {
  engine::LogCapture log;
  // No SetData call is made, which is the state before the save has loaded.
  ShopStorage storage;
  int uploads = 0;
  storage.OnSaveTriggered().Subscribe([&](EMetaSavePriority) { ++uploads; });
  EXPECT_EQ(storage.Premium(), nullptr);
  storage.SetPremium(std::make_shared<PremiumEntitlementSaveData>());
  storage.SetSubscriptionEndDate("premium_sub", engine::DateTime(2026, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc));
  storage.ClearLegacyEndDates();
  storage.SaveNow();
  // Each refused call must log an error carrying its own name. The Russian text says that the save
  // is not loaded yet and the write is dropped, and it has to match the storage's message.
  for (const char* operation : {"SetPremium", "SetSubscriptionEndDate", "ClearLegacyEndDates", "SaveNow"})
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             std::string("[ShopStorage] ") + operation + " до загрузки сейва — запись отброшена"))
        << operation;
  EXPECT_EQ(uploads, 0);
  // Reads are quieter than writes: the dates come back as an empty collection and the premium
  // record as null.
  EXPECT_TRUE(storage.LegacyEndDates().empty());
  EXPECT_EQ(storage.Premium(), nullptr);
}

TEST(ShopMigrationTest, TheLegacyImportAndTheEndDateStepBringOlderSavesToTheCurrentModel) {
  ShopMigration_1_36_0 legacy;
  // With an empty legacy object the import still produces both containers, an empty array and an
  // empty object, so later steps find the expected shapes.
  engine::Json data = legacy.Migrate(engine::json::Parse(R"({"Version":"1.0.0"})"), engine::json::Parse("{}"));
  EXPECT_EQ(data["PurchasedShopItemsSaves"], engine::Json::array());
  EXPECT_EQ(data["SubscriptionsBuyDateTime"], engine::Json::object());
  data = legacy.Migrate(engine::json::Parse(R"({"Version":"1.0.0"})"),
                        engine::json::Parse(R"({"_purchasedShopItemsSaves":[{"Id":"big_case","ProductsLeft":2}],
                                               "_subscriptionsBuyDateTime":{"premiumpack_1":"2025-01-01T00:00:00Z"}})"));
  EXPECT_EQ(data["PurchasedShopItemsSaves"][0]["Id"], "big_case");

  // A malformed end-date entry becomes an object, and the step stamps its version.
  data["SubscriptionEndDateTimes"] = engine::Json::array();
  // An empty cache means the step has no other saved model to draw on here.
  StorageModelsCache cache{ModelsData{}};
  data = ShopMigration_1_41_0().Migrate(std::move(data), cache);
  EXPECT_EQ(data["SubscriptionEndDateTimes"], engine::Json::object());
  EXPECT_EQ(data["Version"], "1.41.0");
  // Loading through the save settings shows that the migrated JSON fits the model's fields and
  // types, beyond having the right keys.
  const auto model = engine::serialization::FromJson<ShopModel>(data, SaveJsonSettings());
  ASSERT_EQ(model.PurchasedShopItemsSaves.size(), 1u);
  EXPECT_EQ(model.PurchasedShopItemsSaves[0].ProductsLeft, 2);
  EXPECT_EQ(model.SubscriptionsBuyDateTime.count("premiumpack_1"), 1u);

  // The web store's end dates join for products not listed yet; a listed one keeps its own date.
  engine::Json shop = engine::json::Parse(R"({"SubscriptionEndDateTimes":{"web_a":"2026-01-01T00:00:00Z"}})");
  const engine::Json web = engine::json::Parse(
      R"({"XsollaPremiumPackEndedDate":{"web_a":"2030-01-01T00:00:00Z","web_b":"2026-06-01T00:00:00Z"}})");
  // This function takes the web store's JSON by pointer, so the merge is tested without building a
  // cache.
  shop = MigrateShopTo_1_41_0(std::move(shop), &web);
  // web_a appears in both sources and stays at 2026 although the web store says 2030; web_b exists
  // only in the web store's data and is added.
  EXPECT_EQ(shop["SubscriptionEndDateTimes"]["web_a"], "2026-01-01T00:00:00Z");
  EXPECT_EQ(shop["SubscriptionEndDateTimes"]["web_b"], "2026-06-01T00:00:00Z");
}

}  // namespace shop_storage_tests
