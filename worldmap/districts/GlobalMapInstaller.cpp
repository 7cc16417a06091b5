/*
 * Registers the world map's services with the dependency container. The groups run from the screen
 * and the district saves through the per-district record storages and their controllers to the
 * district switch, the tile storages and the legacy imports. Classes are bound to the interfaces
 * they list and meet only through those. Each is a single instance, which matters because the
 * storages and controllers carry state that their users have to share.
 */
#include "worldmap/districts/GlobalMapInstaller.h"

#include "engine/di/Container.h"
#include "ui/ViewBinding.h"
#include "worldmap/districts/DistinctAreaCheats.h"
#include "worldmap/districts/DistrictCurrentTileDataStorage.h"
#include "worldmap/districts/DistrictRublesCounter.h"
#include "worldmap/districts/DistrictSwitchFacade.h"
#include "worldmap/districts/DistrictsArchiveTileDataStorage.h"
#include "worldmap/districts/DistrictsMigrations.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/DistrictsTileDataMigrations.h"
#include "worldmap/districts/MapsBalanceMigrations.h"
#include "worldmap/districts/MapsBalanceStorage.h"
#include "worldmap/globalmap/GlobalMapController.h"
#include "content/IRemoteAssetsManager.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "worldmap/globalmap/GlobalMapUI.h"
#include "worldmap/records/DistrictRecordsMigrations.h"
#include "worldmap/records/DistrictsBattle.h"
#include "worldmap/records/DistrictsCompleted.h"
#include "worldmap/records/DistrictsDromak.h"
#include "worldmap/records/DistrictsEconomy.h"
#include "worldmap/records/DistrictsGoods.h"
#include "worldmap/records/DistrictsStats.h"
#include "worldmap/records/DistrictsTile.h"

void GlobalMapInstaller::InstallBindings(engine::di::Container& container) {
  // Ties the GlobalMapUI view to the key of the asset reference held by this installer, so another
  // asset is chosen there and not here.
  container.BindInstance(ViewBinding::Of<GlobalMapUI>(_globalMapViewAssetReference.RuntimeKey));
  container.BindInterfacesTo<GlobalMapController>().AsSingle();
  container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
  // One object answers both IDistrictsStorage and ICurrentDistrict. With separate instances, a
  // district set through the first would not show through the second.
  container.BindInterfacesTo<DistrictsStorage>().AsSingle();
  // The economy counts the roubles earned per district through it.
  container.BindInterfacesTo<DistrictRublesCounter>().AsSingle();

  // The seven record storages, one for each kind of record, matched by the seven controllers
  // below.
  container.BindInterfacesTo<DistrictsEconomyStorage>().AsSingle();
  container.BindInterfacesTo<DistrictsDromakStorage>().AsSingle();
  container.BindInterfacesTo<DistrictsBattleStorage>().AsSingle();
  container.BindInterfacesTo<DistrictsTileStorage>().AsSingle();
  container.BindInterfacesTo<DistrictsGoodsStorage>().AsSingle();
  container.BindInterfacesTo<DistrictsCompletedStorage>().AsSingle();
  container.BindInterfacesTo<DistrictsStatsStorage>().AsSingle();

  // NonLazy creates these even if nothing has asked for them yet. Their order here does not set
  // the order of a district switch, which follows the array in DistrictSwitchFacade.
  container.BindInterfacesTo<DistrictsEconomyController>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictsDromakDataController>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictsBattleDataController>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictsTileDataController>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictsGoodsDataController>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictsCompletedDataController>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictsStatsController>().AsSingle().NonLazy();

  // Takes the seven controllers and the district storage bound above, and also IDromaksStorage,
  // which has to be bound elsewhere.
  container.BindInterfacesTo<DistrictSwitchFacade>().AsSingle();
  // The archive holds every district's tiles and the next storage only the current one's;
  // DistrictSwitchFacade touches neither.
  container.BindInterfacesTo<DistrictsArchiveTileDataStorage>().AsSingle().NonLazy();
  container.BindInterfacesTo<DistrictCurrentTileDataStorage>().AsSingle().NonLazy();

  // Each import names the model it fills through DataType, so a new saved model with legacy data
  // needs its own line here.
  container.BindInterfacesTo<MapsBalanceMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DistrictsMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DistrictsBattleMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DistrictsCompletedMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DistrictsEconomyMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DistrictsGoodsMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DistrictsDromakMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DistrictsStatsMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DistrictsTileMigration_1_36_0>().AsSingle();
  // Fills the archive model, not the current district's. It is a separate import from
  // DistrictsTileMigration_1_36_0 above, despite the similar name.
  container.BindInterfacesTo<DistrictsTileDataMigration_1_36_0>().AsSingle();
  // Registers the district commands with the console of a development build.
  container.Bind<DistinctAreaCheats>().AsSingle().NonLazy();
}
