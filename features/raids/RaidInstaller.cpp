#include "features/raids/RaidInstaller.h"

#include <memory>

#include "config/IBinaryConfigCodec.h"
#include "engine/DateTime.h"
#include "engine/di/Container.h"
#include "features/raids/PerkInfoBuilder.h"
#include "features/raids/PerksController.h"
#include "features/raids/PerksDataProvider.h"
#include "features/raids/RaidBinaryCodecs.h"
#include "features/raids/RaidBuffsDataProvider.h"
#include "features/raids/RaidControllerLeastForm.h"
#include "features/raids/RaidDifficultiesDataProvider.h"
#include "features/raids/RaidEventsDataProvider.h"
#include "features/raids/RaidLevelsDataProvider.h"
#include "features/raids/RaidLocationConfigProvider.h"
#include "features/raids/RaidMainDataProvider.h"
#include "features/raids/RaidRewardProvider.h"
#include "features/raids/RaidStorage.h"

RaidInstaller RaidInstaller::Shipped() {
  RaidInstaller settings;
  // The tiles arrive with the raid location; until then a location is its id alone.
  settings.locationConfigs = {RaidLocationConfig("RaidLocation_Docks", "loc_docks", {}),
                              RaidLocationConfig("RaidLocation_Market", "loc_market", {})};
  return settings;
}

void RaidInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(engine::TimeSpan::FromHours(refreshHourUtc) + engine::TimeSpan::FromMinutes(refreshMinuteUtc))
      .WithId("RaidRefreshTimeUtc");
  // The main values first: the perk offers read them when they initialise, in binding order.
  container.BindInterfacesTo<RaidMainDataProvider>().AsSingle();
  container.BindInterfacesTo<RaidEventsDataProvider>().AsSingle();
  container.BindInterfacesTo<RaidDifficultiesDataProvider>().AsSingle();
  container.BindInterfacesTo<RaidLevelsDataProvider>().AsSingle();
  container.BindInterfacesTo<RaidBuffsDataProvider>().AsSingle();
  container.Bind<IRaidLocationConfigProvider>().FromInstance(
      std::make_shared<RaidLocationConfigProvider>(locationConfigs));
  container.Bind<IBinaryConfigCodec>().To<RaidMainBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RaidEventsBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RaidDifficultiesBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RaidLevelsBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RaidBuffsBinaryCodec>().AsSingle();
  container.BindInterfacesTo<RaidStorage>().AsSingle();
  container.BindInterfacesTo<PerksDataProvider>().AsSingle();
  container.BindInterfacesTo<PerksController>().AsSingle();
  container.BindInterfacesTo<PerkInfoBuilder>().AsSingle();
  container.BindInterfacesTo<RaidControllerLeastForm>().AsSingle();
  container.BindInterfacesTo<RaidRewardProvider>().AsSingle();
}
