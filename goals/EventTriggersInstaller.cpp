/*
 * Binds the trigger controller and its listeners as single instances. The controller receives the
 * listeners as a list, so a new trigger type needs a listener bound here, or publishing it only
 * logs an error.
 */
#include "goals/EventTriggersInstaller.h"

#include "engine/di/Container.h"
#include "goals/EventTriggersController.h"
#include "goals/TriggerListeners.h"

void EventTriggersInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<EventTriggersController>().AsSingle();
  container.BindInterfacesTo<EnterGameTriggerListener>().AsSingle();
  container.BindInterfacesTo<FightLoseTriggerListener>().AsSingle();
  container.BindInterfacesTo<FightWinTriggerListener>().AsSingle();
  container.BindInterfacesTo<DistinctChangeTriggerListener>().AsSingle();
  container.BindInterfacesTo<CurrencyNotEnoughTriggerListener>().AsSingle();
}
