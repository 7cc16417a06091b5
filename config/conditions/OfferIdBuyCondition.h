/*
 * Matches the offer id kept by the interactions storage with the row's item; the operator and
 * value are not consulted.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/offers/IOfferInteractionsStorage.h"

// Holds when the last offer bought is the item (exact).
class OfferIdBuyCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IOfferInteractionsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit OfferIdBuyCondition(std::shared_ptr<IOfferInteractionsStorage> offerInteractionsStorage)
      : _offerInteractionsStorage(std::move(offerInteractionsStorage)) {}

  EConditionType Type() const override { return EConditionType::OfferIdBuy; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // The item is compared unparsed, since this type leaves ReadItem at its empty default. The
    // storage is asked at each check, so the answer can change without the row being prepared
    // again.
    return _offerInteractionsStorage->OfferIdBuy() == row.ConditionItem;
  }

 private:
  std::shared_ptr<IOfferInteractionsStorage> _offerInteractionsStorage;
};
