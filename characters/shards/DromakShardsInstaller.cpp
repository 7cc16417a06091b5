#include "characters/shards/DromakShardsInstaller.h"

#include "characters/IDromakCardPortraitProvider.h"
#include "characters/roster/DromaksMigrations.h"
#include "characters/shards/DromakShardsActiveMarker.h"
#include "characters/shards/DromakShardsExchangeUIController.h"
#include "characters/shards/ShardsController.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/di/Container.h"

void DromakShardsInstaller::InstallBindings(engine::di::Container& container) {
  if (!_enabled) return;
  container.BindInterfacesTo<DromakShardsActiveMarker>().AsSingle();
  container.BindInterfacesTo<ShardsController>().AsSingle();
  // Least form until DromakRankUpUIController exists. The rank-up panel's controller stays unbound.
  container.BindInterfacesTo<DromakShardsExchangeUIController>().AsSingle();
  container.BindInterfacesTo<DromaksMigration_1_43_0>().AsSingle();
}
