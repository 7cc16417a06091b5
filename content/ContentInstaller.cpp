#include "content/ContentInstaller.h"

#include "content/ContentSystem.h"
#include "content/DemandLoader.h"
#include "content/FeatureUnloadScheduler.h"
#include "content/RemoteAssetsManager.h"
#include "content/ResourceLocalizationController.h"
#include "engine/di/Container.h"

void ContentInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<ContentSystem>().AsSingle();
  // Eager: its content hooks and boot hold are in place before anything asks for content.
  container.BindInterfacesTo<RemoteAssetsManager>().AsSingle().NonLazy();
  container.BindInterfacesTo<DemandLoader>().AsSingle();
  container.BindInterfacesTo<FeatureUnloadScheduler>().AsSingle();
  container.BindInterfacesTo<ResourceLocalizationController>().AsSingle();
}
