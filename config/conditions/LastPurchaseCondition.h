/*
 * Turns the age of the newest matching purchase into a number and checks it against the row's
 * value. The item is parsed once into a list of price types, PurchaseRecords picks the newest
 * record that passes this filter, and the base class applies the row's operator.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/PurchaseRecords.h"
#include "config/conditions/UniversalConditionAbstract.h"
#include "core/TimeManager.h"
#include "engine/di/Deps.h"
#include "features/shop/IPurchasesStorage.h"
#include "features/shop/IShopDataProvider.h"

// Compares the whole hours since the latest purchase of a product (priced in one of the item's types, when
// it names any); false when there is none.
class LastPurchaseCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPurchasesStorage, IShopDataProvider>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  LastPurchaseCondition(std::shared_ptr<IPurchasesStorage> purchasesStorage,
                        std::shared_ptr<IShopDataProvider> shopDataProvider)
      : _purchasesStorage(std::move(purchasesStorage)), _shopDataProvider(std::move(shopDataProvider)) {}

  EConditionType Type() const override { return EConditionType::LastPurchase; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    const auto& types = Parsed(row).itemTypes;
    const ProductInfoSave* latest =
        PurchaseRecords::Latest(_purchasesStorage->ProductPurchases(), [&](const ProductInfoSave& p) {
          // An empty list switches the filter off, which also happens when no part of the item
          // names an item type.
          return types.empty() || PurchaseRecords::IsPricedIn(*_shopDataProvider, p, types);
        });
    // With no record there is no time to subtract, so the row fails whatever its operator, "<"
    // included.
    if (!latest) return false;
    // The division drops the part hour: 90 minutes give 1, so a value of 2 needs 120 minutes under
    // the default ">=".
    const auto hours = (TimeManager::UtcNow() - latest->lastPurchaseTime).Ticks() / engine::TicksPerHour;
    return Compare(row, static_cast<float>(hours));
  }

 protected:
  void ReadItem(std::string_view item, ParsedConditionRow& parsed) override {
    parsed.itemTypes = ParseItemAsCurrencyTypes(item);
  }

 private:
  std::shared_ptr<IPurchasesStorage> _purchasesStorage;
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
};
