/*
 * Pins how a shop row is matched to payment methods, how it turns into a purchase record, and how
 * such records compare, hash and print. The payment cases run a list through one fixed array of
 * methods and compare the answers as a string of digits, so one table line states a whole outcome.
 * The conversion cases share one row shape and vary its price type and value, reading a refusal
 * from both the returned record and the captured log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "features/shop/ItemTypeExtensions.h"
#include "features/shop/ShopItemData.h"
#include "sdk/store/PaymentChannel.h"

namespace shop_rows_tests {

using sdk::store::EPaymentMethod;

// The order here is the column order of the expected strings below, so adding or moving an entry
// shifts each of them.
constexpr EPaymentMethod kAll[] = {EPaymentMethod::StorePurchasing, EPaymentMethod::Xsolla, EPaymentMethod::RuStore,
                                   EPaymentMethod::Dev,             EPaymentMethod::NotDefined, EPaymentMethod::Dummy,
                                   EPaymentMethod::WebGL,           EPaymentMethod::Quvix,  EPaymentMethod::YandexGames};

// The methods (in kAll's order) a row listed for `list` is shown to, as a string of 0 and 1.
std::string ShownTo(const std::string& list) {
  ShopItemData row;
  row.PaymentMethod = list;
  std::string shown;
  for (EPaymentMethod method : kAll) shown += ShopItemDataExtensions::IsPaymentMethodMatch(row, method) ? '1' : '0';
  return shown;
}

// An empty list admits every method, but a list of bare separators admits none. Names match in any
// letter case, and a known name also admits Dummy: "StorePurchasing" gives 100101000, which is the
// store, Dev and Dummy. NotDefined and unknown names admit nothing.
TEST(ShopItemDataTest, ARowIsListedForThePaymentMethodsItsListNames) {
  //                                    Store Xsolla RuStore Dev NotDef Dummy WebGL Quvix Yandex
  const struct {
    const char* list;
    const char* shown;
  } cases[] = {
      {"", "111111111"},
      {" , Any", "111111111"},
      {",,", "000000000"},
      {"WebGL", "000001111"},
      {"quvix", "000001011"},
      {"YandexGames", "000001001"},
      {"StorePurchasing", "100101000"},
      {"0", "000001000"},
      {"Dev", "000101000"},
      {"NotDefined", "000000000"},
      {"Dummy", "000001000"},
      {" RuStore , Xsolla ", "011001000"},
      {"Steam", "000000000"},
  };
  for (const auto& c : cases) {
    // The quotes make blank lists such as "" and " , Any" readable in a failure message.
    SCOPED_TRACE(std::string("\"") + c.list + "\"");
    EXPECT_EQ(ShownTo(c.list), c.shown);
  }
}

ShopItemData Row(const char* type, const char* value) {
  ShopItemData row;
  row.Id = "rub_pack";
  row.Reward = "RUB_L";
  row.PriceType = type;
  row.PriceValue = value;
  row.PurchaseLimit = 3;
  row.PurchaseCooldown = 90;
  row.IsEnabled = true;
  row.RewardModifier = 2.5f;
  return row;
}

TEST(ShopItemDataTest, ARowConvertsToItsPurchaseRecordOrToAnEmptyOneWhenItCannot) {
  engine::LogCapture log;
  ShopData data = ShopItemDataExtensions::ToOldShopData(Row("USD", "100"));
  EXPECT_EQ(data.ID, "rub_pack");
  EXPECT_EQ(data.PriceQuantity, 100);
  EXPECT_EQ(data.PriceCurrency, EItemType::USD);
  EXPECT_EQ(data.ProductCurrency, EItemType::USD);
  EXPECT_EQ(data.ProductQuantity, 0);
  EXPECT_EQ(data.ConsumeQuantity, 3);
  EXPECT_FLOAT_EQ(data.RepeatTime, 1.5f) << "90 s of cooldown in minutes";
  EXPECT_TRUE(data.Enabled);
  EXPECT_EQ(data.Args, "RUB_L");
  EXPECT_EQ(data.Sku, "100");
  EXPECT_FLOAT_EQ(data.RewardModifier, 1.0f) << "the row's own multiplier is not carried";

  // Here the price value is a store id and not a number, so it replaces "rub_pack" as the ID and
  // the quantity stays 0.
  data = ShopItemDataExtensions::ToOldShopData(Row("Subscription", "premiumpack_1"));
  EXPECT_EQ(data.ID, "premiumpack_1") << "a store product goes by its store id";
  EXPECT_EQ(data.Sku, "premiumpack_1");
  EXPECT_EQ(data.PriceQuantity, 0);
  EXPECT_TRUE(data.IsSubscription());
  EXPECT_EQ(ShopItemDataExtensions::ToOldShopData(Row("Ads", "1")).PriceQuantity, 1);

  // Unlike payment methods, price types are case-sensitive: "rub" is refused where "RUB" is
  // accepted. A list such as "70,90,110" is refused whole instead of being read as 70.
  const struct {
    const char* type;
    const char* value;
    const char* error;
  } refused[] = {{"Gems", "5", "[ShopItemDataExtensions]: PriceType is not supported"},
                 {"rub", "5", "[ShopItemDataExtensions]: PriceType is not supported"},
                 {"RUB", "ten", "ShopItemDataExtensions: Can't parse price value ten for rub_pack"},
                 {"RUB", "70,90,110", "ShopItemDataExtensions: Can't parse price value 70,90,110 for rub_pack"},
                 {"Ads", "", "ShopItemDataExtensions: Can't parse price value  for rub_pack"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.type) + " " + c.value);
    // The log is shared by the loop, so it must be emptied for the count of one error to cover
    // this case alone.
    log.Clear();
    data = ShopItemDataExtensions::ToOldShopData(Row(c.type, c.value));
    EXPECT_TRUE(data == ShopData{});
    EXPECT_TRUE(data.ID.empty());
    // Equality ignores the modifier, so it needs its own check: a refused row leaves 0, a
    // converted one 1.
    EXPECT_EQ(data.RewardModifier, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
}

TEST(ShopDataTest, RecordsAreEqualOverWhatNamesTheProductAndHashAlike) {
  ShopData a = ShopItemDataExtensions::ToOldShopData(Row("USD", "100"));
  ShopData b = a;
  b.Sku = "other";
  b.RewardModifier = 7;
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.Hash(), b.Hash());
  EXPECT_EQ(std::hash<ShopData>{}(a), std::hash<ShopData>{}(b));

  // NaN differs from itself under plain float comparison, so without special handling a record
  // would not equal its own copy and could not be found again as a hash key.
  a.RepeatTime = b.RepeatTime = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(a == b) << "a NaN repeat time equals another";
  EXPECT_EQ(a.Hash(), b.Hash());

  b = a;
  b.Args = "RUB_M";
  EXPECT_FALSE(a == b);
  // Copying afresh undoes the change to Args, so the next inequality is due to the price alone.
  b = a;
  b.PriceQuantity = 101;
  EXPECT_FALSE(a == b);

  ShopData text;
  text.ID = "bucks_100";
  text.ProductCurrency = EItemType::IAP;
  text.PriceCurrency = EItemType::IAP;
  text.RepeatTime = 1.5f;
  text.Enabled = true;
  text.Args = "Bucks_100";
  text.Sku = "bucks_100";
  text.RewardModifier = 1;
  EXPECT_EQ(text.ToString(),
            "ID: bucks_100, ProductQuantity: 0, ProductCurrency: IAP, PriceQuantity: 0, PriceCurrency: IAP, "
            "ConsumeQuantity: 0, RepeatTime: 1.5, Enabled: True, Args: Bucks_100, Sku: bucks_100, RewardModifier: 1");
}

TEST(ItemTypeExtensionsTest, GameCurrenciesAndStorePricesAreToldApartAndAdsAreNeither) {
  EXPECT_TRUE(ItemTypeExtensions::IsGameCurrencyBased(EItemType::RUB));
  EXPECT_TRUE(ItemTypeExtensions::IsGameCurrencyBased(EItemType::Seeds));
  EXPECT_TRUE(ItemTypeExtensions::IsStoreCurrencyBased(EItemType::Subscription));
  EXPECT_FALSE(ItemTypeExtensions::IsGameCurrencyBased(EItemType::Ads));
  EXPECT_FALSE(ItemTypeExtensions::IsStoreCurrencyBased(EItemType::Ads));
  EXPECT_FALSE(ItemTypeExtensions::IsStoreCurrencyBased(EItemType::USD));
}

}  // namespace shop_rows_tests
