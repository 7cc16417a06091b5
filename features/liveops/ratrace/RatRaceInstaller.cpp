#include "features/liveops/ratrace/RatRaceInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "features/liveops/ratrace/data/RatRaceBinaryCodecs.h"
#include "features/liveops/ratrace/data/RatRaceDataProviders.h"

void RatRaceInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<RatRaceEventsBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RatRaceStagesBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RatRaceMilestonesBinaryCodec>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceEventsDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceStagesDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceMilestonesDataProvider>().AsSingle();
  container.BindInstance(infoData).WithId("RatRaceInfoData");
}
