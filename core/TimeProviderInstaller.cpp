/*
 * Binds the timed-event services, their save migrations and the developer commands as single
 * instances in the container.
 */
#include "core/TimeProviderInstaller.h"

#include "core/IntervalRegen.h"
#include "core/TimeManagementCheats.h"
#include "core/TimeProvider.h"
#include "core/TimeProviderCheats.h"
#include "core/TimeProviderMigrations.h"
#include "core/TimeProviderStorage.h"
#include "engine/di/Container.h"

void TimeProviderInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<TimeProvider>().AsSingle().NonLazy();
  container.BindInterfacesTo<TimeProviderStorage>().AsSingle();
  container.Bind<IIntervalRegen>().To<IntervalRegen>().AsSingle();
  container.BindInterfacesTo<TimeProviderMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<TimeProviderMigration_1_40_0>().AsSingle();
  // The constructor is what registers the commands, so the object is created without waiting for
  // something to request it; a lazy binding would leave the console without them until then.
  container.Bind<TimeProviderCheats>().To<TimeProviderCheats>().AsSingle().NonLazy();
  // The developer commands of the game clock and speed, registered in a development build.
  container.Bind<TimeManagementCheats>().AsSingle().NonLazy();
}
