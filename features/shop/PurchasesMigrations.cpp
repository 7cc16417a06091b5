/*
 * Carries purchase records from the legacy save into the current model in two steps that build on
 * each other. The first copies the legacy purchase list and its totals, working out the totals
 * from a fixed price table when the save has none. The second reads the list the first one left,
 * with its counts per product, and unrolls it into a history of single purchases. Both steps look
 * products up in the same table, so an id missing from it adds neither to worked-out totals nor to
 * the history.
 */
#include "features/shop/PurchasesMigrations.h"

#include <array>
#include <string>

#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/shop/PurchasesModel.h"
#include "playerdata/SaveJsonSettings.h"

namespace {

// A negative price means the row has no such price, which lets the table stay constexpr without
// optionals. FindLegacyProduct turns these markers into empty optionals, so they must not be used
// in sums directly.
struct LegacyRow {
  std::string_view id;
  EItemType type;
  float usd;    // < 0: none
  float value;  // < 0: none
};

// Each row sets exactly one of the two prices: `usd` for IAP and Subscription, `value` for USD and
// Ads. Ads rows have value 1, so their total is a plain count of purchases. These prices feed
// TotalsFrom, so changing one changes the totals of saves that have yet to be migrated.
constexpr std::array<LegacyRow, 36> kLegacyProducts{{
    {"case", EItemType::USD, -1, 30},           {"big_case", EItemType::USD, -1, 70},
    {"special_case", EItemType::USD, -1, 90},   {"ticket_1", EItemType::Ads, -1, 1},
    {"ticket_3", EItemType::USD, -1, 20},       {"ticket_4", EItemType::USD, -1, 25},
    {"ticket_6", EItemType::USD, -1, 35},       {"ticket_10", EItemType::USD, -1, 55},
    {"energy_5", EItemType::Ads, -1, 1},        {"energy_25", EItemType::USD, -1, 15},
    {"energy_50", EItemType::USD, -1, 30},      {"energy_300", EItemType::USD, -1, 120},
    {"energy_500", EItemType::USD, -1, 180},    {"rub_15000", EItemType::Ads, -1, 1},
    {"rub_25000", EItemType::USD, -1, 5},       {"rub_50000", EItemType::USD, -1, 10},
    {"rub_100000", EItemType::USD, -1, 15},     {"rub_500000", EItemType::USD, -1, 35},
    {"rub_1000000", EItemType::USD, -1, 45},    {"seeds_300", EItemType::Ads, -1, 1},
    {"seeds_2500", EItemType::USD, -1, 25},     {"seeds_5000", EItemType::USD, -1, 50},
    {"seeds_10000", EItemType::USD, -1, 100},   {"seeds_20000", EItemType::USD, -1, 150},
    {"bucks_50", EItemType::IAP, 3.99f, -1},    {"bucks_100", EItemType::IAP, 7.99f, -1},
    {"bucks_300", EItemType::IAP, 14.99f, -1},  {"bucks_500", EItemType::IAP, 29.99f, -1},
    {"bucks_750", EItemType::IAP, 39.99f, -1},  {"bucks_1200", EItemType::IAP, 49.99f, -1},
    {"StarterPack", EItemType::IAP, 4.99f, -1}, {"PremiumPack", EItemType::Subscription, 8.99f, -1},
    {"offer_gambler", EItemType::IAP, 5.99f, -1}, {"offer_marathon", EItemType::IAP, 9.99f, -1},
    {"offer_megapack", EItemType::IAP, 34.99f, -1}, {"offer_moneychanger", EItemType::IAP, 69.99f, -1},
}};

// Answers an empty string for a missing or non-string field, so a malformed entry is passed over
// by the product lookup instead of throwing.
std::string TextOf(const engine::Json& entry, const char* key) {
  const engine::Json* value = engine::json::Find(entry, key);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

// A number of the entry; 0 when it is missing or no number.
double NumberOf(const engine::Json& entry, const char* key) {
  const engine::Json* value = engine::json::Find(entry, key);
  return value && value->is_number() ? value->get<double>() : 0.0;
}

// Sums count times price per price type. Two "ticket_3" at 20 and one "case" at 30 give 2 * 20 +
// 30 = 70 under USD; three "bucks_100" at 7.99 give 23.97 under IAP. Anything but an array gives
// an empty object.
engine::Json TotalsFrom(const engine::Json& purchases) {
  engine::Json totals = engine::Json::object();
  if (!purchases.is_array()) return totals;
  for (const engine::Json& entry : purchases) {
    if (!entry.is_object()) continue;
    const auto product = FindLegacyProduct(TextOf(entry, "productID"));
    if (!product) continue;
    // A missing count is 0 here and adds nothing, although the type still gets its key with a sum
    // of 0.
    const float count = static_cast<float>(NumberOf(entry, "consumeCount"));
    const std::string type = engine::Enum::ToString(product->PriceType);
    float sum = totals.contains(type) ? totals[type].get<float>() : 0.0f;
    if (product->PriceUSD)
      sum += count * *product->PriceUSD;
    else if (product->PriceValue)
      sum += count * *product->PriceValue;
    totals[type] = sum;
  }
  return totals;
}

// The entry's purchase time, or now when it has none that reads as a date-time.
engine::Json PurchaseTime(const engine::Json& entry) {
  const auto& settings = SaveJsonSettings();
  if (const engine::Json* value = engine::json::Find(entry, "lastPurchaseTime")) {
    // Reading the value and writing it again puts it in the form the save settings use. A value
    // that cannot be read throws, and the empty handler lets control fall through to the current
    // time.
    try {
      return engine::serialization::ToJson(engine::serialization::FromJson<engine::DateTime>(*value, settings),
                                           settings);
    } catch (const std::exception&) {
    }
  }
  return engine::serialization::ToJson(TimeManager::UtcNow(), settings);
}

}  // namespace

std::optional<LegacyProduct> FindLegacyProduct(std::string_view id) {
  for (const LegacyRow& row : kLegacyProducts) {
    if (row.id != id) continue;
    LegacyProduct product;
    product.PriceType = row.type;
    // The test is >= 0, so a price of 0 would count as a price and only the negative marker leaves
    // the optional empty.
    if (row.usd >= 0) product.PriceUSD = row.usd;
    if (row.value >= 0) product.PriceValue = row.value;
    return product;
  }
  return std::nullopt;
}

ModelType PurchasesMigration_1_36_0::DataType() const { return ModelType::Of<PurchasesModel>(); }

engine::Json PurchasesMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  const engine::Json* purchases = legacyData.is_object() ? engine::json::Find(legacyData, "productPurchases") : nullptr;
  const engine::Json* totals = legacyData.is_object() ? engine::json::Find(legacyData, "totalSpentPurchases") : nullptr;
  // Must be set before the totals, since TotalsFrom reads the list back from `data`. With no
  // legacy list it is an empty array, and the totals then come out as an empty object.
  data["ProductPurchases"] = purchases ? *purchases : engine::Json::array();
  data["TotalSpentPurchases"] = totals ? *totals : TotalsFrom(data["ProductPurchases"]);
  return data;
}

ModelType PurchasesMigration_1_37_0::DataType() const { return ModelType::Of<PurchasesModel>(); }

engine::Json PurchasesMigration_1_37_0::Migrate(engine::Json data, IJsonStorageDataProvider&) {
  // Built aside because `purchases` points into `data`; the old list may be replaced only after
  // the loop has finished reading it.
  engine::Json history = engine::Json::array();
  const engine::Json* purchases = data.is_object() ? engine::json::Find(data, "ProductPurchases") : nullptr;
  if (purchases && purchases->is_array()) {
    for (const engine::Json& entry : *purchases) {
      if (!entry.is_object()) continue;
      const std::string id = TextOf(entry, "productID");
      const auto product = FindLegacyProduct(id);
      // Only IAP products enter the history. "PremiumPack" is a Subscription and is dropped here,
      // while its share of the totals stays, as this step leaves TotalSpentPurchases alone.
      if (id.empty() || !product || product->PriceType != EItemType::IAP) continue;
      const double counted = NumberOf(entry, "consumeCount");
      // A listed product counts as bought at least once: a missing, zero or negative count gives
      // 1, and 3.7 gives 3. The upper bound is tested before the cast, because converting a double
      // beyond the int range is undefined.
      const int copies = counted < 2 ? 1 : counted >= 2147483647.0 ? 2147483647 : static_cast<int>(counted);
      // Worked out once per entry, so all copies share one time; the old record kept only the last
      // purchase's.
      const engine::Json time = PurchaseTime(entry);
      for (int i = 0; i < copies; ++i) history.push_back(engine::Json{{"productID", id}, {"lastPurchaseTime", time}});
    }
  }
  data["ProductPurchases"] = std::move(history);
  data["Version"] = "1.37.0";
  return data;
}
