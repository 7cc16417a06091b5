#include "config/conditions/UniversalConditionsInstaller.h"

#include "config/conditions/CompositeAllCondition.h"
#include "config/conditions/CompositeAnyCondition.h"
#include "config/conditions/UniversalConditionsController.h"
#include "engine/di/Container.h"

void UniversalConditionsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<UniversalConditionsController>().AsSingle();
  // In EConditionType order.
  container.BindInterfacesTo<CompositeAllCondition>().AsSingle();
  container.BindInterfacesTo<CompositeAnyCondition>().AsSingle();
}
