/*
 * Checks the highest recorded store price against the row's value through the shared comparison;
 * the item plays no part.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "core/IOfferFinanceConditionsStorage.h"

// Compares the highest price of a store purchase.
class MaxCheckCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IOfferFinanceConditionsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit MaxCheckCondition(std::shared_ptr<IOfferFinanceConditionsStorage> offerFinanceConditionsStorage)
      : _offerFinanceConditionsStorage(std::move(offerFinanceConditionsStorage)) {}

  EConditionType Type() const override { return EConditionType::MaxCheck; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // The price goes in as it is, with no rounding here: 4.99 does not reach a value of 5 under
    // the default ">=".
    return Compare(row, _offerFinanceConditionsStorage->MaxCheck());
  }

 private:
  std::shared_ptr<IOfferFinanceConditionsStorage> _offerFinanceConditionsStorage;
};
