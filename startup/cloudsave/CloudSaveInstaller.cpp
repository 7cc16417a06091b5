/*
 * Picks one cloud backend from the configured store, then binds the services that are the same for
 * every store. The choice is made once, while the bindings are installed; the popup and
 * first-launch controllers bound afterwards ask for ICloudSaveController and do not know which
 * backend answers them. The profile sync installer runs last, on the same container.
 */
#include "startup/cloudsave/CloudSaveInstaller.h"

#include "backend/profile/MetaProfileSyncInstaller.h"
#include "board/cloudsave/ChangeDistrictHandler.h"
#include "board/cloudsave/MapTileBuyHandler.h"
#include "board/cloudsave/MinigameLeaveHandler.h"
#include "core/ILocalization.h"
#include "engine/Log.h"
#include "engine/di/Container.h"
#include "features/minigames/IMinigameHubController.h"
#include "platform/cloudsave/AppLifecycleCloudFlushController.h"
#include "platform/cloudsave/ChangeSceneHandler.h"
#include "platform/cloudsave/CloudSaveAnalyticsEventSender.h"
#include "platform/cloudsave/CloudSyncController.h"
#include "platform/cloudsave/GameCenterClient.h"
#include "platform/cloudsave/GameCenterCloudSaveController.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "playerdata/ICloudSaveController.h"
#include "playerdata/cloudsave/FileCloudSaveController.h"
#include "startup/cloudsave/CloudSavePopupController.h"
#include "startup/cloudsave/FirstLaunchCloudFlowController.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "startup/foundation/StartupProcesses.h"
#include "ui/IModalPopupController.h"

void CloudSaveInstaller::InstallBindings(engine::di::Container& container) {
  // GooglePlay stands when no configuration was passed in, which the constructor's nullptr default
  // allows. GameConfigSO::Store() gives the same value when there is no baked profile, so both
  // gaps lead to the file-based branch below.
  EStore store = EStore::GooglePlay;
  if (gameConfigSO)
    store = gameConfigSO->Store();
  else
    engine::Log::Warning("[CloudSaveInstaller] The build configuration is not assigned; the default store 0 is used.");
  if (store == EStore::RuStore) {
    // The store's game-center profile keeps the cloud copy.
    container.BindInterfacesTo<GameCenterClient>().AsSingle();
    container.BindInterfacesTo<GameCenterCloudSaveController>().AsSingle();
  } else {
    // Every store other than RuStore lands here, so a new EStore member gets
    // FileCloudSaveController until it has a branch of its own.
    BindDefaultCloudSaveController(container);
  }
  container.BindInterfacesTo<CloudSaveAnalyticsEventSender>().AsSingle();
  container.BindInterfacesTo<CloudSyncController>().AsSingle();
  container.BindInterfacesTo<CloudSavePopupController>().AsSingle();
  container.BindInterfacesTo<FirstLaunchCloudFlowController>().AsSingle();
  container.BindInterfacesTo<AppLifecycleCloudFlushController>().AsSingle();
  container.BindInterfacesTo<ChangeDistrictHandler>().AsSingle();
  container.BindInterfacesTo<ChangeSceneHandler>().AsSingle();
  container.BindInterfacesTo<MinigameLeaveHandler>().AsSingle();
  container.BindInterfacesTo<MapTileBuyHandler>().AsSingle();
  container.Install<MetaProfileSyncInstaller>();
}

void CloudSaveInstaller::BindDefaultCloudSaveController(engine::di::Container& container) {
  container.BindInterfacesTo<FileCloudSaveController>().AsSingle();
}
