#include "characters/shards/DromakShardsInstaller.h"

#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IDromaksStorage.h"
#include "characters/roster/DromaksMigrations.h"
#include "characters/shards/DromakShardsActiveMarker.h"
#include "characters/shards/DromakRankUpUIController.h"
#include "characters/shards/DromakShardsExchangeUIController.h"
#include "characters/shards/ShardsController.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/di/Container.h"
#include "platform/IShardsEventController.h"
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"

void DromakShardsInstaller::InstallBindings(engine::di::Container& container) {
  if (!_enabled) return;
  container.BindInterfacesTo<DromakShardsActiveMarker>().AsSingle();
  container.BindInterfacesTo<ShardsController>().AsSingle();
  container.BindInterfacesTo<DromakRankUpUIController>().AsSingle();
  container.BindInterfacesTo<DromakShardsExchangeUIController>().AsSingle();
  container.BindInterfacesTo<DromaksMigration_1_43_0>().AsSingle();
}
