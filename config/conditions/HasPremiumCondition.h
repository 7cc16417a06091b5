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
    return _premiumService->IsActive() == ParseItemAsBool(row.ConditionItem);
  }

 private:
  std::shared_ptr<IPremiumService> _premiumService;
};
