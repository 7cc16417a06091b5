/*
 * Hands the days since the last store purchase, as the offer finance storage reports them, to the
 * base's Compare together with the row.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "core/IOfferFinanceConditionsStorage.h"

// Compares the days since the last store purchase.
class DaysAfterLastPurchaseCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IOfferFinanceConditionsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit DaysAfterLastPurchaseCondition(
      std::shared_ptr<IOfferFinanceConditionsStorage> offerFinanceConditionsStorage)
      : _offerFinanceConditionsStorage(std::move(offerFinanceConditionsStorage)) {}

  EConditionType Type() const override { return EConditionType::DaysAfterLastPurchase; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // What a player without purchases gets depends on the number the storage returns for that
    // case; this class does not treat it separately.
    return Compare(row, static_cast<float>(_offerFinanceConditionsStorage->DaysAfterLastPurchase()));
  }

 private:
  std::shared_ptr<IOfferFinanceConditionsStorage> _offerFinanceConditionsStorage;
};
