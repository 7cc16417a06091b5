/*
 * Binds the loading screen's view and its controller as single instances created with the
 * container; the view is reachable by class and by interface.
 */
#include "startup/LoadscreenInstaller.h"

#include "content/LoadscreenController.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"
#include "startup/LoadingScreenView.h"

void LoadscreenInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<LoadingScreenView, ILoadingScreenView>()
      .FromNewTemplate<LoadingScreenView>(LoadingScreenView::MakeTemplate())
      .AsSingle()
      .NonLazy();
  container.BindInterfacesTo<LoadscreenController>().AsSingle().NonLazy();
}
