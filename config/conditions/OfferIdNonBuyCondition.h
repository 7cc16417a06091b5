/*
 * Reads the id of the offer that was shown and left from the interactions storage and matches it
 * with the row's raw item.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/offers/IOfferInteractionsStorage.h"

// Holds when the last offer shown but not bought is the item (exact).
class OfferIdNonBuyCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IOfferInteractionsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit OfferIdNonBuyCondition(std::shared_ptr<IOfferInteractionsStorage> offerInteractionsStorage)
      : _offerInteractionsStorage(std::move(offerInteractionsStorage)) {}

  EConditionType Type() const override { return EConditionType::OfferIdNonBuy; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // This is a plain equality that the row's operator cannot turn round: a row with "!=" still
    // holds on a match.
    return _offerInteractionsStorage->OfferIdNonBuy() == row.ConditionItem;
  }

 private:
  std::shared_ptr<IOfferInteractionsStorage> _offerInteractionsStorage;
};
