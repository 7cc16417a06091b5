/*
 * Finds the controller, then answers a composite row by asking it about the listed ids.
 */
#include <algorithm>

#include "config/conditions/CompositeCondition.h"
#include "engine/di/Container.h"

void CompositeCondition::Initialize() {
  _controller = _container->Resolve<IUniversalConditionsController>();
}

bool CompositeCondition::IsSatisfied(const UniversalConditionsData& row) {
  const auto controller = _controller.lock();
  // Comes before the rule is applied, so without a controller even an empty Every list gives
  // false.
  if (!controller) return false;
  const auto& ids = Parsed(row).parts;
  const auto holds = [&](const std::string& id) { return controller->IsConditionSatisfied(id); };
  return _rule == Rule::Every ? std::all_of(ids.begin(), ids.end(), holds)
                              : std::any_of(ids.begin(), ids.end(), holds);
}
