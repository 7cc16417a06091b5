/*
 * Hands the stored count of days on the current district to the base's Compare together with the
 * row.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "core/IPlayerStatsStorage.h"
#include "engine/di/Deps.h"

// Compares the calendar days on the current district.
class DaysOnCurrentDistrictCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit DaysOnCurrentDistrictCondition(std::shared_ptr<IPlayerStatsStorage> playerStatsStorage)
      : _playerStatsStorage(std::move(playerStatsStorage)) {}

  EConditionType Type() const override { return EConditionType::DaysOnCurrentDistrict; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // No clock is read here, so the count is only as current as the stat that the storage returns.
    return Compare(row,
                   static_cast<float>(_playerStatsStorage->GetStat(EPlayerStatInt::DaysOnCurrentDistrict)));
  }

 private:
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
};
