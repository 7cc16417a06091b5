/*
 * Matches the stored first-purchase flag with the wish parsed from the row's item, so one type
 * serves both players who have paid and players who have not.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "core/IOfferFinanceConditionsStorage.h"

// Holds when a first store purchase was made as the item's "true" or "false" says.
class MadeFirstPurchaseCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IOfferFinanceConditionsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit MadeFirstPurchaseCondition(
      std::shared_ptr<IOfferFinanceConditionsStorage> offerFinanceConditionsStorage)
      : _offerFinanceConditionsStorage(std::move(offerFinanceConditionsStorage)) {}

  EConditionType Type() const override { return EConditionType::MadeFirstPurchase; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // The parsed value is turned back into a bool before the comparison: with the item "false" it
    // is 0, and the row holds while the flag is not set.
    return _offerFinanceConditionsStorage->IsFirstPurchaseMade() == (Parsed(row).value != 0);
  }

 protected:
  void ReadItem(std::string_view item, ParsedConditionRow& parsed) override {
    parsed.value = ParseItemAsBool(item) ? 1 : 0;
  }

 private:
  std::shared_ptr<IOfferFinanceConditionsStorage> _offerFinanceConditionsStorage;
};
