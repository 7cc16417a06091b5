/*
 * Hands the number of fights started against the current boss, as the offer battle storage reports
 * it, to the base's Compare together with the row.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/offers/IOfferBattleConditionsStorage.h"

// Compares the fights started against the current district boss.
class AttemptsOnCurrentBossCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IOfferBattleConditionsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit AttemptsOnCurrentBossCondition(
      std::shared_ptr<IOfferBattleConditionsStorage> offerBattleConditionsStorage)
      : _offerBattleConditionsStorage(std::move(offerBattleConditionsStorage)) {}

  EConditionType Type() const override { return EConditionType::AttemptsOnCurrentBoss; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // Asked anew at each evaluation and not kept here, so the answer follows the storage when the
    // count changes or starts over.
    return Compare(row, static_cast<float>(_offerBattleConditionsStorage->AttemptsOnCurrentBoss()));
  }

 private:
  std::shared_ptr<IOfferBattleConditionsStorage> _offerBattleConditionsStorage;
};
