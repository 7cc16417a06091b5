/*
 * Adds money changes to a pending storage and checks that equal keys merge into one item, that
 * items keep their order of arrival and that each real change raises one notice.
 */
#include "economy/analytics/RublesAggPendingStorage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "playerdata/ModelType.h"

namespace rubles_agg_pending_storage_tests {

TEST(RublesAggPendingStorageTest, ChangesWithTheSameKeyAddUpAndADifferentKeyStartsAnItem) {
  RublesAggPendingStorage storage;
  // Loads an empty default model, whose version is checked next.
  storage.SetDataSilent(ModelType::Of<RublesAggPendingModel>().CreateDefault());
  EXPECT_EQ((*storage.GetJsonToken())["Version"], "1.40.0");
  EXPECT_TRUE(storage.GetAll().empty());
  int notices = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++notices; });

  storage.Add("Get", "Quests", "Reward", 2, 5, 100);
  storage.Add("Get", "Quests", "Reward", 2, 5, 50);
  storage.Add("Spent", "Quests", "Reward", 2, 5, -30);
  storage.Add(std::nullopt, "Quests", "Reward", 2, 5, 7);
  storage.Add("Get", "Quests", "Reward", 3, 5, 1);
  EXPECT_EQ(notices, 5);
  // Five additions leave four items, since the first two share a key: 100 + 50 = 150. Each still
  // raised its own notice.
  const auto items = storage.GetAll();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].RublesCurrent, 150);
  EXPECT_EQ(items[1].GetSpent, "Spent");
  EXPECT_EQ(items[1].RublesCurrent, -30);
  EXPECT_EQ(items[2].GetSpent, std::nullopt) << "a null key matches only null";
  EXPECT_EQ(items[3].MapNum, 3);

  storage.Clear();
  EXPECT_EQ(notices, 6);
  EXPECT_TRUE(storage.GetAll().empty());
  storage.Clear();
  EXPECT_EQ(notices, 6) << "clearing an empty list raises no notice";

  // No data is set on this one: reading and clearing must cope with that, and Add must create the
  // list it needs.
  RublesAggPendingStorage unloaded;
  EXPECT_TRUE(unloaded.GetAll().empty());
  unloaded.Clear();
  unloaded.Add("Get", "Shop", "Buy", 0, 1, 10);
  EXPECT_EQ(unloaded.GetAll().size(), 1u);
}

}  // namespace rubles_agg_pending_storage_tests
