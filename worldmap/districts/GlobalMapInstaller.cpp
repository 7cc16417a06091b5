#include "worldmap/districts/DistrictsInstaller.h"

#include "engine/di/Container.h"
#include "worldmap/districts/DistrictCurrentTileDataStorage.h"
#include "worldmap/districts/DistrictsArchiveTileDataStorage.h"
#include "worldmap/districts/DistrictsMigrations.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/DistrictsTileDataMigrations.h"
#include "worldmap/districts/MapsBalanceMigrations.h"
#include "worldmap/districts/MapsBalanceStorage.h"

void DistrictsInstaller::InstallBindings(engine::di::Container& container) {
  // Eager until the subsystem's own bindings take them over.
  container.BindInterfacesTo<DistrictsStorage>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictCurrentTileDataStorage>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictsArchiveTileDataStorage>().AsSingle().NonLazy();
  container.BindInterfacesTo<MapsBalanceStorage>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictsMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DistrictsTileDataMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<MapsBalanceMigration_1_36_0>().AsSingle();
}
