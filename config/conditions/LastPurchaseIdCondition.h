/*
 * Finds the newest purchase record and matches its product id with the row's raw item; the
 * operator and value are not read.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/PurchaseRecords.h"
#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/shop/IPurchasesStorage.h"

// Holds when the latest purchase of a product is the product named by the item (exact).
class LastPurchaseIdCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPurchasesStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit LastPurchaseIdCondition(std::shared_ptr<IPurchasesStorage> purchasesStorage)
      : _purchasesStorage(std::move(purchasesStorage)) {}

  EConditionType Type() const override { return EConditionType::LastPurchaseID; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // The filter takes every record, but Latest itself skips those with an empty product id, so an
    // empty item never matches.
    const ProductInfoSave* latest = PurchaseRecords::Latest(_purchasesStorage->ProductPurchases(),
                                                            [](const ProductInfoSave&) { return true; });
    // A null result means that no record qualified, and it must be tested before the id is read.
    return latest && latest->productID == row.ConditionItem;
  }

 private:
  std::shared_ptr<IPurchasesStorage> _purchasesStorage;
};
