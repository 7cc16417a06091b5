/*
 * Registers the whole feature in the container, from the config codecs and data providers through
 * the save, the controllers and the windows to the HUD widget. The pieces meet through their
 * interfaces: the run controller, for instance, receives the storage, the events provider and the
 * stage and personal controllers bound here. Views are registered separately, and the two view
 * prefabs are bound by the runtime key of their asset reference. A lacking reference is logged and
 * the installation carries on.
 */
#include "features/liveops/ratrace/RatRaceInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "features/liveops/ratrace/RatRaceController.h"
#include "engine/Log.h"
#include "features/liveops/ratrace/RatRaceAnalyticsEventSender.h"
#include "features/liveops/ratrace/RatRaceAnalyticsHandler.h"
#include "features/liveops/ratrace/RatRaceAutoShow.h"
#include "features/liveops/ratrace/RatRaceCheats.h"
#include "features/liveops/ratrace/RatRaceGoalTrackers.h"
#include "features/liveops/ratrace/RatRaceMainWindowBuildHelper.h"
#include "features/liveops/ratrace/RatRacePlaceHolderDataProvider.h"
#include "features/liveops/ratrace/RatRacePersonalProgressController.h"
#include "features/liveops/ratrace/RatRaceRewardController.h"
#include "features/liveops/ratrace/RatRaceStageController.h"
#include "features/liveops/ratrace/RatRaceStorage.h"
#include "features/liveops/ratrace/RatRaceTooltipController.h"
#include "features/liveops/ratrace/RatRaceWelcomeWindowController.h"
#include "features/liveops/ratrace/RatRaceWidgetController.h"
#include "features/liveops/ratrace/RatRaceWindowController.h"
#include "features/liveops/ratrace/RatRaceWindowShowCondition.h"
#include "features/liveops/ratrace/RatRaceWindowTutorialCoordinator.h"
#include "features/liveops/ratrace/data/RatRaceBinaryCodecs.h"
#include "features/liveops/ratrace/data/RatRaceDataProviders.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceViews.h"
#include "features/liveops/ratrace/ui/RatRaceWidgetView.h"
#include "ui/ViewBinding.h"

void RatRaceInstaller::InstallBindings(engine::di::Container& container) {
  // The three codecs are bound to the same interface, one for each config table, so a further
  // table needs its own line here.
  container.Bind<IBinaryConfigCodec>().To<RatRaceEventsBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RatRaceStagesBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RatRaceMilestonesBinaryCodec>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceEventsDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceStagesDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceMilestonesDataProvider>().AsSingle();
  // One instance must serve the controllers and the window helper alike, since they pass the state
  // of a run to each other through it.
  container.BindInterfacesAndSelfTo<RatRaceStorage>().AsSingle();
  // Only the factory is bound; the trackers are created per event by its Create and belong to
  // whoever asked for them.
  container.BindInterfacesAndSelfTo<RatRaceGoalTrackerFactory>().AsSingle();
  // Bound under their own interface only, so they live as long as the app.
  container.Bind<IRatRaceStageController>().To<RatRaceStageController>().AsSingle();
  container.Bind<IRatRacePersonalProgressController>().To<RatRacePersonalProgressController>().AsSingle();
  // This form also exposes the controller as IInitializable and engine::IDisposable. A binding to
  // IRatRaceController alone would leave those out, and its load begins in Initialize.
  container.BindInterfacesAndSelfTo<RatRaceController>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceTooltipController>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceRewardController>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceWindowShowCondition>().AsSingle();
  container.Bind<IRatRaceMainWindowBuildHelper>().To<RatRaceMainWindowBuildHelper>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRacePlaceHolderDataProvider>().AsSingle();
  // The id tells these texts apart from other EventInfoWindowData instances, because the type
  // belongs to the shared information window. Whoever injects them has to use the same id.
  container.BindInstance(infoData).WithId("RatRaceInfoData");
  container.BindInterfacesAndSelfTo<RatRaceWindowController>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceWindowTutorialCoordinator>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceWelcomeWindowController>().AsSingle();
  container.BindInterfacesAndSelfTo<RatRaceAutoShow>().AsSingle();
  container.BindInterfacesTo<RatRaceAnalyticsEventSender>().AsSingle();
  container.BindInterfacesTo<RatRaceAnalyticsHandler>().AsSingle();
  // NonLazy asks for the object to be built even when nothing else requests it.
  container.Bind<RatRaceCheats>().To<RatRaceCheats>().AsSingle().NonLazy();
  RatRaceViews::Register();
  // The reference is optional and must be tested before its RuntimeKey is read; dereferencing an
  // empty optional is undefined.
  if (uiRootAssetReference)
    container.BindInstance(ViewBinding::Of<RatRaceUiRootView>(uiRootAssetReference->RuntimeKey));
  else
    engine::Log::Error("[RatRaceInstaller] No RatRaceUiRootView asset reference found!");
  if (widgetAssetReference)
    container.BindInstance(ViewBinding::Of<RatRaceWidgetView>(widgetAssetReference->RuntimeKey));
  else
    engine::Log::Error("[RatRaceInstaller] No RatRaceWidgetView asset reference found!");
  // Bound whether or not the widget view above was.
  container.BindInterfacesAndSelfTo<RatRaceWidgetController>().AsSingle();
}
