#include "startup/BootstrapController.h"

#include "config/IRemoteConfigs.h"
#include "config/RemoteConfigsSettings.h"
#include "engine/Log.h"
#include "engine/task/TaskCompletionSource.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/StartupBlackBox.h"

BootstrapController::BootstrapController(std::shared_ptr<IScenesController> scenesController,
                                         std::shared_ptr<IInitializableManager> initializableManager,
                                         std::shared_ptr<IPlayerDataStorageController> playerData,
                                         std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                         std::shared_ptr<RemoteConfigsSettings> remoteConfigsSettings,
                                         std::shared_ptr<GameConfigSO> gameConfig,
                                         std::shared_ptr<ILocalization> localization)
    : scenesController_(std::move(scenesController)),
      initializableManager_(std::move(initializableManager)),
      playerData_(std::move(playerData)),
      remoteConfigs_(std::move(remoteConfigs)),
      remoteConfigsSettings_(std::move(remoteConfigsSettings)),
      gameConfig_(std::move(gameConfig)),
      localization_(std::move(localization)) {
  flow_ = RunBootstrapFlow();
  // Nobody awaits the boot: a failure is reported as it happens.
  engine::Task<> detached = flow_;
  detached.Forget();
}

engine::Task<bool> BootstrapController::ActivateConfiguration() {
  const std::string badge = gameConfig_ ? gameConfig_->ConfigsBadge : std::string();
  // Tasks are made before they are awaited: temporaries inside a co_await expression trip GCC 12.
  engine::Task<bool> local = remoteConfigs_->TryActivateFromLocal(remoteConfigsSettings_, badge);
  const bool activated = co_await local;
  if (activated) co_return true;
  engine::TaskCompletionSource<bool> done;
  const engine::SubscriptionToken token = remoteConfigs_->OnFetchDone().Subscribe(
      [done](bool success, std::int32_t) { done.TrySetResult(success); });
  remoteConfigs_->FetchRemoteConfigs(remoteConfigsSettings_, badge);
  const bool success = co_await done.Task();
  remoteConfigs_->OnFetchDone().Unsubscribe(token);
  co_return success;
}

engine::Task<> BootstrapController::RunBootstrapFlow() {
  // A failed load ("save_load_failed" in the black box) ends the boot with its error.
  playerData_->StartLoadingData();
  engine::Task<bool> activation = ActivateConfiguration();
  const bool configured = co_await activation;
  if (!configured) {
    StartupBlackBox::Record("boot_no_configuration");
    engine::Log::Error("[BootstrapController] No configuration: the boot stops.");
    co_return;
  }
  localization_->ConfigureLanguage();
  // Phases 1 to 3; each finds itself done when the configuration's activation already ran it.
  co_await initializableManager_->InitializeConfigDataProvidersAsync();
  initializableManager_->Initialize();
  initializableManager_->ConfigRequiredInitialize();
  remoteConfigs_->ReleaseStartupCaches();
  co_await scenesController_->LoadGameScene();
  co_await scenesController_->UnLoadSceneAsync(BootstrapSceneName);
  engine::Log::Info("[BootstrapController] Boot done: the game scene runs.");
}
