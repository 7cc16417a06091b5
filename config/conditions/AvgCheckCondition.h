/*
 * Hands the average purchase price, as the offer finance storage reports it, to the base's Compare
 * together with the row.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "core/IOfferFinanceConditionsStorage.h"

// Compares the average price of the last store purchases.
class AvgCheckCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IOfferFinanceConditionsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit AvgCheckCondition(std::shared_ptr<IOfferFinanceConditionsStorage> offerFinanceConditionsStorage)
      : _offerFinanceConditionsStorage(std::move(offerFinanceConditionsStorage)) {}

  EConditionType Type() const override { return EConditionType::AvgCheck; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // Passed on as the storage returns it: this class does no rounding and has no separate case
    // for a player without purchases.
    return Compare(row, _offerFinanceConditionsStorage->AvgCheck());
  }

 private:
  std::shared_ptr<IOfferFinanceConditionsStorage> _offerFinanceConditionsStorage;
};
