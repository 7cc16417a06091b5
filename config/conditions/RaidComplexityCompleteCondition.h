/*
 * Passes the highest completed raid difficulty to the shared comparison with the row's value; the
 * item is not read.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidStorage.h"

// Compares the highest raid difficulty completed.
class RaidComplexityCompleteCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IRaidStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit RaidComplexityCompleteCondition(std::shared_ptr<IRaidStorage> raidStorage)
      : _raidStorage(std::move(raidStorage)) {}

  EConditionType Type() const override { return EConditionType::RaidComplexityComplete; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // With "==" the row holds while the record is exactly the value, so a higher record ends it;
    // with ">=" a higher record still satisfies it.
    return Compare(row, static_cast<float>(_raidStorage->MaxCompletedDifficulty()));
  }

 private:
  std::shared_ptr<IRaidStorage> _raidStorage;
};
