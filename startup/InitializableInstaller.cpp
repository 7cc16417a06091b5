/*
 * Binds the phase runner eagerly and the view provider on demand, each as a single instance behind
 * its interfaces.
 */
#include "startup/InitializableInstaller.h"

#include "engine/di/Container.h"
#include "startup/InitializableManager.h"
#include "startup/ViewProvider.h"

void InitializableInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<InitializableManager>().AsSingle().NonLazy();
  container.BindInterfacesTo<ViewProvider>().AsSingle();
}
