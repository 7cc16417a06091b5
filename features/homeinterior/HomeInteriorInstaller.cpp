#include "features/homeinterior/HomeInteriorInstaller.h"

#include "engine/di/Container.h"
#include "features/homeinterior/HomeInteriorBinaryCodec.h"
#include "features/homeinterior/HomeInteriorCheats.h"
#include "features/homeinterior/HomeInteriorDataProvider.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/HomeInteriorMigration_1_36_0.h"
#include "features/homeinterior/HomeInteriorStorage.h"

void HomeInteriorInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<HomeInteriorDataProvider>().AsSingle();
  container.BindInterfacesTo<HomeInteriorLocalizationProvider>().AsSingle();
  container.BindInterfacesTo<HomeInteriorStorage>().AsSingle();
  container.BindInterfacesTo<HomeInteriorMigration_1_36_0>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<HomeInteriorBinaryCodec>().AsSingle();
  container.Bind<HomeInteriorCheats>().AsSingle().NonLazy();
}
