/*
 * Checks how purchase records are stored and how legacy saves are turned into them. The storage
 * tests load an empty PurchasesModel through SetData, attach a Counts to the storage's events,
 * then compare its tallies with the stored state after each operation. The migration tests feed
 * legacy JSON through two migration steps in order and deserialize the result into the same model
 * type, so they cover the shape of the save as well as the values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/shop/PurchasesMigrations.h"
#include "features/shop/PurchasesModel.h"
#include "features/shop/PurchasesStorage.h"
#include "playerdata/SaveJsonSettings.h"
#include "playerdata/StorageModelsCache.h"

namespace purchase_records_tests {

// Counts the storage's data changes and immediate uploads.
struct Counts {
  // The lambdas capture this, so a Counts must not be copied or moved while the storage can still
  // raise events.
  explicit Counts(PurchasesStorage& storage) {
    storage.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++changes; });
    storage.OnSaveTriggered().Subscribe([this](EMetaSavePriority priority) {
      // A save asked for at any other priority leaves uploads as it is, so the expected counts
      // fail if a change stops asking for an immediate one.
      if (priority == EMetaSavePriority::Immediate) ++uploads;
    });
    storage.OnProductPurchasesChanged().Subscribe([this] { ++purchases; });
  }
  int changes = 0;
  int uploads = 0;
  int purchases = 0;
};

TEST(PurchasesStorageTest, TheNewestFiftyKeysAreKeptAndARepeatSavesNothing) {
  engine::LogCapture log;
  PurchasesStorage storage;
  // No model has been set yet, so the call must log an error and keep no key.
  storage.MarkGranted("order_early");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PurchasesStorage] MarkGranted до загрузки сейва (order_early)"));
  EXPECT_TRUE(storage.Keys().empty());
  EXPECT_FALSE(storage.IsGranted("order_early"));

  storage.SetData(ModelObject::Of(std::make_shared<PurchasesModel>()));
  // Subscribed after SetData, so that loading the model does not enter the tallies.
  Counts counts(storage);
  // Marks order_0 to order_50, one key over the limit: the last call pushes out order_0 and leaves
  // order_1 in front. Dropping the old key belongs to the same change, hence 51 changes and not
  // 52.
  for (int i = 0; i < 51; ++i) storage.MarkGranted("order_" + std::to_string(i));
  ASSERT_EQ(storage.Keys().size(), 50u);
  EXPECT_FALSE(storage.IsGranted("order_0")) << "the oldest key goes first";
  EXPECT_EQ(storage.Keys().front(), "order_1");
  EXPECT_TRUE(storage.IsGranted("order_50"));
  EXPECT_EQ(counts.changes, 51);
  EXPECT_EQ(counts.uploads, 51);

  storage.MarkGranted("order_50");
  storage.MarkGranted("");
  storage.Unmark("order_unknown");
  EXPECT_EQ(counts.changes, 51) << "a repeat, an empty key or nothing removed is no change";
  EXPECT_EQ(counts.uploads, 51);
  // Removing a key that is present does save: 51 uploads become 52.
  storage.Unmark("order_50");
  EXPECT_FALSE(storage.IsGranted("order_50"));
  EXPECT_EQ(counts.uploads, 52);
  EXPECT_EQ(counts.purchases, 0) << "keys are no purchases";
}

TEST(PurchasesStorageTest, HistoryAndTotalsAreSavedAtOnceAndOnlyHistoryChangesAreAnnounced) {
  PurchasesStorage storage;
  storage.SetData(ModelObject::Of(std::make_shared<PurchasesModel>()));
  Counts counts(storage);
  const engine::DateTime when(2026, 5, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc);
  storage.AddProductPurchase({"bucks_100", when});
  storage.AddProductPurchase({"bucks_50", when});
  // New entries go to the end, so index 0 is bucks_100 and bucks_50 moves into its place.
  storage.RemoveProductPurchase(0);
  EXPECT_EQ(storage.GetProductPurchase(0).productID, "bucks_50");
  EXPECT_EQ(counts.purchases, 3) << "two added, one removed";
  storage.SetTotalSpentPurchases(EItemType::IAP, 7.99f);
  EXPECT_FLOAT_EQ(storage.GetTotalSpentPurchases(EItemType::IAP), 7.99f);
  EXPECT_EQ(storage.GetTotalSpentPurchases(EItemType::USD), 0) << "a type never spent in";
  storage.ClearProductPurchase();
  EXPECT_TRUE(storage.ProductPurchases().empty());
  EXPECT_EQ(counts.purchases, 3) << "clearing is not announced as a purchase change";
  // Two additions, one removal, one total and one clearing make five uploads, though only the
  // first three raise the purchase event.
  EXPECT_EQ(counts.uploads, 5);

  storage.SetData(ModelObject::Of(std::make_shared<PurchasesModel>()));
  EXPECT_EQ(counts.purchases, 4) << "a loaded model replaces the history";
}

// The 1.36.0 import of the legacy save, then the 1.37.0 step, as the framework runs them.
engine::Json MigrateLegacy(const char* legacy) {
  PurchasesMigration_1_36_0 first;
  PurchasesMigration_1_37_0 second;
  StorageModelsCache cache{ModelsData{}};
  engine::Json data = first.Migrate(engine::json::Parse(R"({"Version":"1.0.0"})"), engine::json::Parse(legacy));
  // The version is stamped by hand between the steps; the 1.37.0 expected later is not written
  // here.
  data["Version"] = "1.36.0";
  return second.Migrate(std::move(data), cache);
}

TEST(PurchasesMigrationTest, LegacyCountsBecomeTotalsAndOneEntryPerStorePurchase) {
  // Taken before migrating, so an entry without a stored time can be checked against a lower bound
  // instead of an exact clock value.
  const engine::DateTime before = TimeManager::UtcNow();
  const engine::Json migrated = MigrateLegacy(R"({"productPurchases": [
      {"productID": "bucks_100", "consumeCount": 2},
      {"productID": "rub_15000", "consumeCount": 3},
      {"productID": "PremiumPack", "consumeCount": 1},
      {"productID": "bucks_50", "consumeCount": 0, "lastPurchaseTime": "2025-02-03T04:05:06Z"},
      {"productID": "mystery_box", "consumeCount": 4}]})");

  const auto model = engine::serialization::FromJson<PurchasesModel>(migrated, SaveJsonSettings());
  EXPECT_EQ(model.Version, "1.37.0");
  // Two bucks_100 give 15.98, or 7.99 apiece, while bucks_50 with a count of 0 adds nothing. Three
  // rub_15000 count as 3 under Ads, and the single PremiumPack as 8.99 under Subscription.
  EXPECT_FLOAT_EQ(model.TotalSpentPurchases.at(EItemType::IAP), 15.98f);
  EXPECT_FLOAT_EQ(model.TotalSpentPurchases.at(EItemType::Ads), 3.0f);
  EXPECT_FLOAT_EQ(model.TotalSpentPurchases.at(EItemType::Subscription), 8.99f);
  EXPECT_EQ(model.TotalSpentPurchases.size(), 3u) << "an unknown product adds nothing";

  ASSERT_EQ(model.ProductPurchases.size(), 3u) << "two bucks_100, one bucks_50; ads, the pack and unknowns leave";
  EXPECT_EQ(model.ProductPurchases[0].productID, "bucks_100");
  EXPECT_EQ(model.ProductPurchases[1].productID, "bucks_100");
  EXPECT_GE(model.ProductPurchases[0].lastPurchaseTime, before) << "no stored time: the migration's";
  // The entry exists although its count is 0, and it keeps the stored time.
  EXPECT_EQ(model.ProductPurchases[2].productID, "bucks_50");
  EXPECT_EQ(model.ProductPurchases[2].lastPurchaseTime, engine::DateTime(2025, 2, 3, 4, 5, 6, 0, engine::DateTimeKind::Utc));
}

TEST(PurchasesMigrationTest, StoredTotalsAreTakenAsTheyStandAndALegacySaveWithoutPurchasesGivesEmptyRecords) {
  engine::Json migrated = MigrateLegacy(
      R"({"productPurchases": [{"productID": "bucks_100", "consumeCount": 1, "lastPurchaseTime": "not a date"}],
          "totalSpentPurchases": {"IAP": 99.5}})");
  auto model = engine::serialization::FromJson<PurchasesModel>(migrated, SaveJsonSettings());
  // The stored 99.5 wins over a sum worked out from the single bucks_100.
  EXPECT_FLOAT_EQ(model.TotalSpentPurchases.at(EItemType::IAP), 99.5f);
  ASSERT_EQ(model.ProductPurchases.size(), 1u) << "an unreadable time is no failure";

  // An empty legacy object must pass both steps and still deserialize, giving an empty list and an
  // empty map.
  model = engine::serialization::FromJson<PurchasesModel>(MigrateLegacy("{}"), SaveJsonSettings());
  EXPECT_TRUE(model.ProductPurchases.empty());
  EXPECT_TRUE(model.TotalSpentPurchases.empty());
}

}  // namespace purchase_records_tests
