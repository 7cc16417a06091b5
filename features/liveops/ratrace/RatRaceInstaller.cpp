#include "features/liveops/ratrace/RatRaceInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "features/liveops/ratrace/RatRaceController.h"
#include "features/liveops/ratrace/RatRaceGoalTrackers.h"
#include "features/liveops/ratrace/RatRacePersonalProgressController.h"
#include "features/liveops/ratrace/RatRaceRewardController.h"
#include "features/liveops/ratrace/RatRaceStageController.h"
#include "features/liveops/ratrace/RatRaceStorage.h"
#include "features/liveops/ratrace/data/RatRaceBinaryCodecs.h"
#include "features/liveops/ratrace/data/RatRaceDataProviders.h"

void RatRaceInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<RatRaceEventsBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RatRaceStagesBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RatRaceMilestonesBinaryCodec>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceEventsDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceStagesDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceMilestonesDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceStorage>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceGoalTrackerFactory>().AsSingle();
  // Bound under their own interface only, so they live as long as the app.
  container.Bind<IRatRaceStageController>().To<RatRaceStageController>().AsSingle();
  container.Bind<IRatRacePersonalProgressController>().To<RatRacePersonalProgressController>().AsSingle();
  // Until the welcome window exists nothing in play calls StartOrResumeEvent or CompleteEvent, so a new
  // run waits NotStarted; developer code and tests start it through IRatRaceController.
  container.BindInterfacesAndSelfTo<RatRaceController>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceRewardController>().AsSingle();
  container.BindInstance(infoData).WithId("RatRaceInfoData");
}
