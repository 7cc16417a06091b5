/*
 * Checks how far the piggy bank of one offer has come. The item picks the offer, the value picks
 * the milestone, and the row's operator compares the offer's state with it.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/offers/IPiggyBankAccumulatorController.h"

// Compares the piggy bank's milestone state of the offer named by the item with the milestone of the value
// (truncated; only 1 and 2 are milestones).
class PiggyBankMilestoneReachedCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPiggyBankAccumulatorController>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit PiggyBankMilestoneReachedCondition(
      std::shared_ptr<IPiggyBankAccumulatorController> piggyBankAccumulatorController)
      : _piggyBankAccumulatorController(std::move(piggyBankAccumulatorController)) {}

  EConditionType Type() const override { return EConditionType::PiggyBankMilestoneReached; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    if (row.ConditionItem.empty()) return false;
    const auto milestone = static_cast<std::int32_t>(row.ConditionValue);
    // Other values fail for every operator, "!=" included, before the controller is asked.
    if (milestone != 1 && milestone != 2) return false;
    const std::int32_t state = _piggyBankAccumulatorController->GetMilestoneState(row.ConditionItem);
    // The operator is called directly because Compare would use the untruncated value: for 2.5 the
    // milestone is 2, and state 2 passes ">=" here but would fail against 2.5.
    return Parsed(row).compare(static_cast<float>(state), static_cast<float>(milestone));
  }

 private:
  std::shared_ptr<IPiggyBankAccumulatorController> _piggyBankAccumulatorController;
};
