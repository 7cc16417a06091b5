/*
 * Looks up the total spent in one price type and compares it with the row's value. The item
 * selects the type and is parsed once, before the first comparison.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/shop/IPurchasesStorage.h"

// Compares the total spent in the price type named by the item (None when it names none).
class TotalPurchaseValueCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPurchasesStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit TotalPurchaseValueCondition(std::shared_ptr<IPurchasesStorage> purchasesStorage)
      : _purchasesStorage(std::move(purchasesStorage)) {}

  EConditionType Type() const override { return EConditionType::TotalPurchaseValue; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // The enum travels through the integer field of the parsed form: ReadItem casts it in and this
    // cast takes it back, so the two must keep to the same enum.
    return Compare(row, _purchasesStorage->GetTotalSpentPurchases(static_cast<EItemType>(Parsed(row).value)));
  }

 protected:
  void ReadItem(std::string_view item, ParsedConditionRow& parsed) override {
    parsed.value = static_cast<std::int32_t>(ParseItemAsCurrency(item));
  }

 private:
  std::shared_ptr<IPurchasesStorage> _purchasesStorage;
};
