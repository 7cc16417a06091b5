/*
 * Answers a condition row by matching the live premium state with a flag parsed from the row's
 * item; the row's operator and value take no part.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/shop/IPremiumService.h"

// Holds when premium is active as the item's "true" or "false" says.
class HasPremiumCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPremiumService>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit HasPremiumCondition(std::shared_ptr<IPremiumService> premiumService)
      : _premiumService(std::move(premiumService)) {}

  EConditionType Type() const override { return EConditionType::HasPremium; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // Equality makes the check work both ways: with the item "false" the parsed value is 0, and
    // the row holds while premium is inactive.
    return _premiumService->IsActive() == (Parsed(row).value != 0);
  }

 protected:
  void ReadItem(std::string_view item, ParsedConditionRow& parsed) override {
    parsed.value = ParseItemAsBool(item) ? 1 : 0;
  }

 private:
  std::shared_ptr<IPremiumService> _premiumService;
};
