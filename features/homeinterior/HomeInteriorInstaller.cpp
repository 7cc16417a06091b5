/*
 * Binds the home interior's services into the container, one shared instance of each. Most are
 * bound through the interfaces they implement, so callers ask for an interface and not for the
 * class; the codec is bound to its one interface by name, and the cheats as their own class. The
 * view bundle is registered last, as a ready instance found by its key.
 */
#include "features/homeinterior/HomeInteriorInstaller.h"

#include "content/IFeatureUnloadScheduler.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/di/Container.h"
#include "features/homeinterior/HomeController.h"
#include "features/homeinterior/HomeInteriorBinaryCodec.h"
#include "features/homeinterior/HomeInteriorCheats.h"
#include "features/homeinterior/HomeInteriorDataProvider.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/HomeInteriorMigration_1_36_0.h"
#include "features/homeinterior/HomeInteriorStorage.h"
#include "features/homeinterior/ui/HomeView.h"
#include "features/homeinterior/ui/HomeViews.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

void HomeInteriorInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<HomeInteriorDataProvider>().AsSingle();
  container.BindInterfacesTo<HomeInteriorLocalizationProvider>().AsSingle();
  container.BindInterfacesTo<HomeInteriorStorage>().AsSingle();
  container.BindInterfacesTo<HomeInteriorMigration_1_36_0>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<HomeInteriorBinaryCodec>().AsSingle();
  // NonLazy has the container build this without waiting for a request for it; the other bindings
  // here do not ask for that.
  container.Bind<HomeInteriorCheats>().AsSingle().NonLazy();
  container.BindInterfacesTo<HomeController>().AsSingle();
  // The home's view bundle, for its content key to resolve to.
  HomeViews::Register();
  container.BindInstance(ViewBinding::Of<HomeView>(HomeViewKey));
}
