/*
 * Binds the cheats object as non-lazy, since its constructor is what registers the console
 * command.
 */
#include "features/raids/RaidDeveloperToolsInstaller.h"

#include "engine/di/Container.h"
#include "features/raids/RaidDeveloperToolsCheats.h"

void RaidDeveloperToolsInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<RaidDeveloperToolsCheats>().To<RaidDeveloperToolsCheats>().AsSingle().NonLazy();
}
