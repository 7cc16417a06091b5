/*
 * Binds the roster's services as single instances, so that the controller works on the same
 * DromaksStorage through IDromaksStorage that others reach as IPlayerDataStorage.
 */
#include "characters/roster/DromaksInstaller.h"

#include "characters/DromakTemplatesProvider.h"
#include "characters/DromaksBinaryCodec.h"
#include "characters/roster/DromaksController.h"
#include "characters/roster/DromaksMigrations.h"
#include "characters/roster/DromaksStorage.h"
#include "engine/di/Container.h"

void DromaksInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DromakTemplatesProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromaksBinaryCodec>().AsSingle();
  // Binding by interfaces covers the types listed in the class's Interfaces alias.
  container.BindInterfacesTo<DromaksStorage>().AsSingle().NonLazy();
  container.Bind<IDromaksController>().To<DromaksController>().AsSingle();
  container.BindInterfacesTo<DromaksMigration_1_36_0>().AsSingle();
}
