/*
 * Compares a stored counter of game entries with the row's value; the item is not read.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "core/IPlayerStatsStorage.h"
#include "engine/di/Deps.h"

// Compares the number of game starts.
class TotalPlayDaysCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit TotalPlayDaysCondition(std::shared_ptr<IPlayerStatsStorage> playerStatsStorage)
      : _playerStatsStorage(std::move(playerStatsStorage)) {}

  EConditionType Type() const override { return EConditionType::TotalPlayDays; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // The figure is the entry counter and not a number of calendar days: at 5 entries a value of 5
    // holds under the default operator, and a value of 6 does not.
    return Compare(row, static_cast<float>(_playerStatsStorage->GetStat(EPlayerStatInt::GameEntersCount)));
  }

 private:
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
};
