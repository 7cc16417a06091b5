/*
 * Evaluates the two composite conditions by parsing the row's item into ids and asking the
 * controller about them in turn.
 */
#include <algorithm>

#include "config/conditions/CompositeAllCondition.h"
#include "config/conditions/CompositeAnyCondition.h"
#include "engine/di/Container.h"

void CompositeAllCondition::Initialize() {
  _controller = _container->Resolve<IUniversalConditionsController>();
}

bool CompositeAllCondition::IsSatisfied(const UniversalConditionsData& row) {
  const auto controller = _controller.lock();
  // Tested before the list, since all_of would answer true for an empty one.
  if (!controller) return false;
  const auto ids = ParseItemAsStringArray(row.ConditionItem);
  return std::all_of(ids.begin(), ids.end(),
                     [&](const std::string& id) { return controller->IsConditionSatisfied(id); });
}

void CompositeAnyCondition::Initialize() {
  _controller = _container->Resolve<IUniversalConditionsController>();
}

bool CompositeAnyCondition::IsSatisfied(const UniversalConditionsData& row) {
  const auto controller = _controller.lock();
  if (!controller) return false;
  const auto ids = ParseItemAsStringArray(row.ConditionItem);
  // With ids a, b and c of which only b holds, a and b are evaluated and c is not.
  return std::any_of(ids.begin(), ids.end(),
                     [&](const std::string& id) { return controller->IsConditionSatisfied(id); });
}
