/*
 * Upgrades the shop's saved JSON in two steps: 1.36.0 takes row saves and buy dates from the
 * legacy save, and 1.41.0 merges in web-store end dates. Both take the document by value and
 * return the changed one. The 1.41.0 merge is a free function that needs no storage provider.
 */
#include "features/shop/ShopMigrations.h"

#include <optional>
#include <utility>

#include "engine/json/Json.h"
#include "features/shop/ShopModel.h"
#include "features/shop/XsollaModel.h"
#include "playerdata/IJsonStorageDataProvider.h"

ModelType ShopMigration_1_36_0::DataType() const { return ModelType::Of<ShopModel>(); }

engine::Json ShopMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  const bool object = legacyData.is_object();
  const engine::Json* saves = object ? engine::json::Find(legacyData, "_purchasedShopItemsSaves") : nullptr;
  const engine::Json* buyDates = object ? engine::json::Find(legacyData, "_subscriptionsBuyDateTime") : nullptr;
  // Missing legacy fields become an empty array and an empty object, replacing whatever data held
  // under these keys.
  data["PurchasedShopItemsSaves"] = saves ? *saves : engine::Json::array();
  data["SubscriptionsBuyDateTime"] = buyDates ? *buyDates : engine::Json::object();
  return data;
}

ModelType ShopMigration_1_41_0::DataType() const { return ModelType::Of<ShopModel>(); }

engine::Json ShopMigration_1_41_0::Migrate(engine::Json data, IJsonStorageDataProvider& provider) {
  std::optional<engine::Json> webStoreModel;
  if (provider.ContainsModel<XsollaModel>()) webStoreModel = provider.GetJsonDataCopy<XsollaModel>();
  // The pointer refers to the local copy above, which outlives the call; null means there is no
  // web-store model.
  return MigrateShopTo_1_41_0(std::move(data), webStoreModel ? &*webStoreModel : nullptr);
}

engine::Json MigrateShopTo_1_41_0(engine::Json data, const engine::Json* webStoreModel) {
  const engine::Json* current = data.is_object() ? engine::json::Find(data, "SubscriptionEndDateTimes") : nullptr;
  engine::Json endDates = current && current->is_object() ? *current : engine::Json::object();
  const engine::Json* webDates =
      webStoreModel && webStoreModel->is_object() ? engine::json::Find(*webStoreModel, "XsollaPremiumPackEndedDate")
                                                  : nullptr;
  if (webDates && webDates->is_object()) {
    // A listed product keeps its date: if data has A ending in May and the web store has A in June
    // and B in July, the result is A in May and B in July.
    for (const auto& [sku, date] : webDates->items())
      if (!endDates.contains(sku)) endDates[sku] = date;
  }
  data["SubscriptionEndDateTimes"] = std::move(endDates);
  data["Version"] = "1.41.0";
  return data;
}
