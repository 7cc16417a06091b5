/*
 * Answers whether a calendar bonus reward can be claimed by asking the bonus controller at each
 * evaluation.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/passes/ICalendarBonusController.h"

// Holds when the calendar bonus has a reward ready to claim.
class CalendarBonusHasUnclaimedRewardCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<ICalendarBonusController>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit CalendarBonusHasUnclaimedRewardCondition(
      std::shared_ptr<ICalendarBonusController> calendarBonusController)
      : _calendarBonusController(std::move(calendarBonusController)) {}

  EConditionType Type() const override { return EConditionType::CalendarBonusHasUnclaimedReward; }
  // The row's item, operator and value have no influence on the answer, so a row of this type
  // cannot express the opposite, that no reward is waiting.
  bool IsSatisfied(const UniversalConditionsData& /*row*/) override {
    return _calendarBonusController->CanClaimReward();
  }

 private:
  std::shared_ptr<ICalendarBonusController> _calendarBonusController;
};
