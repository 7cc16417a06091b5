/*
 * Checks the length of the last absence, in days, against the row's value; the tracker supplies
 * the time and the base class applies the operator.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "player/IPlayerTimeTrackingController.h"

// Compares the whole days the game was closed before this run.
class PlayerComebackCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPlayerTimeTrackingController>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit PlayerComebackCondition(
      std::shared_ptr<IPlayerTimeTrackingController> playerTimeTrackingController)
      : _playerTimeTrackingController(std::move(playerTimeTrackingController)) {}

  EConditionType Type() const override { return EConditionType::PlayerComeback; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // Part days are dropped: 47 hours away count as 1 day, so a value of 2 needs a full 48 hours
    // under the default operator.
    return Compare(row, static_cast<float>(_playerTimeTrackingController->LastTimeGameOff().Days()));
  }

 private:
  std::shared_ptr<IPlayerTimeTrackingController> _playerTimeTrackingController;
};
