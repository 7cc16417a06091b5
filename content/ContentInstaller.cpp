#include "content/ContentInstaller.h"

#include "content/DemandLoader.h"
#include "content/FeatureUnloadScheduler.h"
#include "content/RemoteAssetsManager.h"
#include "content/ResourceLocalizationController.h"
#include "engine/di/Container.h"

void ContentInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<RemoteAssetsManager>().AsSingle();
  container.BindInterfacesTo<DemandLoader>().AsSingle();
  container.BindInterfacesTo<FeatureUnloadScheduler>().AsSingle();
  container.BindInterfacesTo<ResourceLocalizationController>().AsSingle();
}
