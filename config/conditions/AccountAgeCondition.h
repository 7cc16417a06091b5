/*
 * Measures the age of an account for a condition row: the stored first-open time is subtracted
 * from the current UTC time, and the days of that difference go to the base's Compare.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "core/IPlayerStatsStorage.h"
#include "core/TimeManager.h"
#include "engine/di/Deps.h"

// Compares the whole days since the game was first opened.
class AccountAgeCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit AccountAgeCondition(std::shared_ptr<IPlayerStatsStorage> playerStatsStorage)
      : _playerStatsStorage(std::move(playerStatsStorage)) {}

  EConditionType Type() const override { return EConditionType::AccountAge; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // Both ends are UTC, so the player's time zone does not shift the age. This counts elapsed
    // time, not calendar dates passed.
    const auto age =
        TimeManager::UtcNow() - _playerStatsStorage->GetStat(EPlayerStatDateTime::FirstTimeOpenUtc);
    return Compare(row, static_cast<float>(age.Days()));
  }

 private:
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
};
