/*
 * Counts matching records in the purchase history and compares the count with the row's value. The
 * item is parsed once into price types, and the shop data gives the price type of a recorded
 * product.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/PurchaseRecords.h"
#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/shop/IPurchasesStorage.h"
#include "features/shop/IShopDataProvider.h"

// Compares the number of purchases; with price types in the item only products priced in one of them count.
class PurchaseTypeMadeCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPurchasesStorage, IShopDataProvider>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  PurchaseTypeMadeCondition(std::shared_ptr<IPurchasesStorage> purchasesStorage,
                            std::shared_ptr<IShopDataProvider> shopDataProvider)
      : _purchasesStorage(std::move(purchasesStorage)), _shopDataProvider(std::move(shopDataProvider)) {}

  EConditionType Type() const override { return EConditionType::PurchaseTypeMade; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    const auto& types = Parsed(row).itemTypes;
    const auto& purchases = _purchasesStorage->ProductPurchases();
    std::int32_t count = 0;
    // One record adds one. With an empty list every record counts, even one without a product id;
    // with types given, IsPricedIn drops records that have no id or no price type in the shop.
    for (const ProductInfoSave& purchase : purchases)
      if (types.empty() || PurchaseRecords::IsPricedIn(*_shopDataProvider, purchase, types)) ++count;
    // No match is a count of 0 and not an early failure as in LastPurchaseCondition, so "<" 1 or
    // "==" 0 can hold for a player without purchases.
    return Compare(row, static_cast<float>(count));
  }

 protected:
  void ReadItem(std::string_view item, ParsedConditionRow& parsed) override {
    parsed.itemTypes = ParseItemAsCurrencyTypes(item);
  }

 private:
  std::shared_ptr<IPurchasesStorage> _purchasesStorage;
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
};
