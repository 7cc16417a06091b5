#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "features/shop/ShopBinaryCodec.h"
#include "features/shop/ShopDataProvider.h"
#include "features/shop/ShopItemData.h"
#include "tests/support/OneTableConfigs.h"

namespace shop_data_provider_tests {

// An enabled and a disabled row of one id, an offer box, a store product and a row of an unknown price type.
constexpr const char* kRows = R"([
  {"Id": "rub_pack", "IsEnabled": false, "Reward": "RUB_L", "PriceType": "USD", "PriceValue": "90", "ProductSpriteName": "old"},
  {"Id": "rub_pack", "IsEnabled": true, "Reward": "RUB_L", "PriceType": "USD", "PriceValue": "100", "ProductSpriteName": "rub_pack",
   "PurchaseLimit": 3, "PurchaseCooldown": 3600},
  {"Id": "starter", "IsEnabled": true, "Reward": "Welcome_Bundle_1", "PriceType": "IAP", "PriceValue": "com.dromak.starter"},
  {"Id": "odd", "IsEnabled": true, "Reward": "Big_Case_1", "PriceType": "Gems", "PriceValue": "5", "ProductSpriteName": ""}
])";

class ShopDataProviderTest : public ::testing::Test {
 protected:
  ShopDataProviderTest() { provider.InitializeConfig(); }

  engine::LogCapture log;
  ShopDataProvider provider{std::make_shared<OneTableConfigs>(ERemoteConfigs::Shop, kRows)};
};

TEST_F(ShopDataProviderTest, RowsAreFoundByIdEnabledFirstAndDisabledOnlyWhenAskedFor) {
  ShopItemData row;
  ASSERT_TRUE(provider.TryGetItemData("rub_pack", row, false));
  EXPECT_EQ(row.PriceValue, "100");
  EXPECT_FLOAT_EQ(row.RewardModifier, 1.0f) << "a row that does not set it";
  ASSERT_TRUE(provider.TryGetItemData("rub_pack", row, true));
  EXPECT_EQ(row.PriceValue, "90");
  EXPECT_FALSE(provider.TryGetItemData("gold_pack", row, true));
  EXPECT_FALSE(provider.TryGetItemData("", row, true));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ShopDataProvider]: No shop item with id gold_pack"));
}

TEST_F(ShopDataProviderTest, PriceTypesAndSpriteNamesComeFromTheRows) {
  EItemType type = EItemType::RUB;
  EXPECT_TRUE(provider.TryGetItemPriceType("starter", type));
  EXPECT_EQ(type, EItemType::IAP);
  EXPECT_FALSE(provider.TryGetItemPriceType("gold_pack", type));
  EXPECT_EQ(type, EItemType::None);
  EXPECT_FALSE(provider.TryGetItemPriceType("odd", type));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ShopDataProvider]: Invalid price type: Gems"));

  std::string sprite;
  EXPECT_TRUE(provider.TryGetSpriteNameByRewardId("RUB_L", sprite));
  EXPECT_EQ(sprite, "old") << "the first row of the reward, enabled or not";
  EXPECT_FALSE(provider.TryGetSpriteNameByRewardId("Big_Case_1", sprite)) << "its row names no sprite";
  EXPECT_FALSE(provider.TryGetSpriteNameByRewardId("", sprite));

  ShopDataProvider empty(std::make_shared<OneTableConfigs>(ERemoteConfigs::Shop, ""));
  empty.InitializeConfig();
  EXPECT_TRUE(empty.Rows().empty());
  EXPECT_FALSE(empty.TryGetSpriteNameByRewardId("RUB_L", sprite));
}

TEST(ShopItemDataTest, ARowConvertsToItsPurchaseRecordOrToAnEmptyOneWhenItCannot) {
  engine::LogCapture log;
  ShopItemData row;
  row.Id = "rub_pack";
  row.Reward = "RUB_L";
  row.PriceType = "USD";
  row.PriceValue = "100";
  row.PurchaseLimit = 3;
  row.PurchaseCooldown = 3600;
  row.IsEnabled = true;
  ShopData data = ShopItemDataExtensions::ToOldShopData(row);
  EXPECT_EQ(data.ID, "rub_pack");
  EXPECT_EQ(data.PriceQuantity, 100);
  EXPECT_EQ(data.PriceCurrency, EItemType::USD);
  EXPECT_EQ(data.ProductCurrency, EItemType::USD);
  EXPECT_EQ(data.ConsumeQuantity, 3);
  EXPECT_FLOAT_EQ(data.RepeatTime, 60.0f);
  EXPECT_TRUE(data.Enabled);
  EXPECT_EQ(data.Args, "RUB_L");
  EXPECT_EQ(data.Sku, "100");
  EXPECT_FLOAT_EQ(data.RewardModifier, 1.0f);

  row.PriceType = "IAP";
  row.PriceValue = "com.dromak.starter";
  data = ShopItemDataExtensions::ToOldShopData(row);
  EXPECT_EQ(data.ID, "com.dromak.starter") << "a store product goes by its store id";
  EXPECT_EQ(data.PriceQuantity, 0);

  const struct {
    const char* type;
    const char* value;
    const char* error;
  } refused[] = {{"Gems", "5", "[ShopItemDataExtensions]: PriceType is not supported"},
                 {"Lootbox", "5", "[ShopItemDataExtensions]: PriceType is not supported"},
                 {"RUB", "ten", "ShopItemDataExtensions: Can't parse price value ten for rub_pack"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.type);
    row.PriceType = c.type;
    row.PriceValue = c.value;
    data = ShopItemDataExtensions::ToOldShopData(row);
    EXPECT_TRUE(data.ID.empty());
    EXPECT_EQ(data.PriceCurrency, EItemType::None);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
}

TEST(ShopBinaryCodecTest, TheSnapshotCodecKeepsEveryField) {
  ShopItemData full;
  full.Id = "starter";
  full.IsEnabled = true;
  full.ProductSpriteName = "starter_art";
  full.ProductPrefabName = "StarterView";
  full.Reward = "Welcome_Bundle_1";
  full.PriceType = "IAP";
  full.PriceValue = "com.dromak.starter";
  full.Discount = "30";
  full.PurchaseLimit = 1;
  full.PurchaseCooldown = 86400.5f;
  full.StartDate = "2026-01-01 00:00:00";
  full.EndDate = "2026-12-31 23:59:59";
  full.ShopSection = "SpecialOffers";
  full.AppStorePrice = "4.99";
  full.GooglePlayPrice = "4.99";
  full.ConditionStart = "cond_a";
  full.ConditionEnd = "cond_b";
  full.PaymentMethod = "StorePurchasing,RuStore";
  full.RewardModifier = 1.5f;
  const std::vector<ShopItemData> rows = {full, ShopItemData{}};
  ShopBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<ShopItemData>>(codec.Read(reader)), rows);
}

}  // namespace shop_data_provider_tests
