/*
 * Searches the list of completed quests for the row's item and answers yes on the first match; the
 * operator and value are not read.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

// Holds when the quest named by the item is completed on some district (exact, case-sensitive).
class QuestCompleteCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IDistrictsCompletedDataController>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit QuestCompleteCondition(
      std::shared_ptr<IDistrictsCompletedDataController> districtsCompletedDataController)
      : _districtsCompletedDataController(std::move(districtsCompletedDataController)) {}

  EConditionType Type() const override { return EConditionType::QuestComplete; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    const auto& completed = _districtsCompletedDataController->GetCompletedQuestsSum();
    // The scan is linear and runs at each check, and the whole id must match: an item "quest1" is
    // not satisfied by a completed "quest10". An empty list gives false.
    return std::find(completed.begin(), completed.end(), row.ConditionItem) != completed.end();
  }

 private:
  std::shared_ptr<IDistrictsCompletedDataController> _districtsCompletedDataController;
};
