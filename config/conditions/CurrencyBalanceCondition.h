#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "economy/currency/Economy.h"
#include "engine/di/Deps.h"

// Compares the balance of the item type named by the item; false when it names none.
class CurrencyBalanceCondition final : public UniversalConditionAbstract {
 public:
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  EConditionType Type() const override { return EConditionType::CurrencyBalance; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    const EItemType type = ParseItemAsCurrency(row.ConditionItem);
    if (type == EItemType::None) return false;
    return Compare(row, static_cast<float>(Economy::Get(type).amount));
  }
};
