/*
 * Binds the localization provider as one shared instance behind its interfaces, IInitializable
 * included.
 */
#include "economy/currency/ModifierStacksInstaller.h"

#include "economy/currency/ModifierStacksLocalizationProvider.h"
#include "engine/di/Container.h"

void ModifierStacksInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<ModifierStacksLocalizationProvider>().AsSingle();
}
