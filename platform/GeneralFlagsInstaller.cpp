/*
 * Binds the flags storage and the legacy import by their interfaces, each as a single shared
 * instance.
 */
#include "platform/GeneralFlagsInstaller.h"

#include "engine/di/Container.h"
#include "platform/GeneralFlagsMigrations.h"
#include "platform/GeneralFlagsStorage.h"

void GeneralFlagsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<GeneralFlagsStorage>().AsSingle();
  container.BindInterfacesTo<GeneralFlagsMigration_1_36_0>().AsSingle();
}
