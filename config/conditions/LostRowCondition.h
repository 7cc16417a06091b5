/*
 * Feeds the stored streak of lost fights to the base class, which applies the row's operator and
 * value; the item is not read.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "fight/IFightStorage.h"

// Compares the fights lost in a row.
class LostRowCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IFightStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit LostRowCondition(std::shared_ptr<IFightStorage> fightStorage)
      : _fightStorage(std::move(fightStorage)) {}

  EConditionType Type() const override { return EConditionType::LostRow; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // With an empty operator and a value of 3 the row holds at a streak of 3 or more.
    return Compare(row, static_cast<float>(_fightStorage->LostFightsStreak()));
  }

 private:
  std::shared_ptr<IFightStorage> _fightStorage;
};
