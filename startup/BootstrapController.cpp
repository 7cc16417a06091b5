/*
 * Drives the boot from the constructor to the running game scene. RunBootstrapFlow awaits Run,
 * which prepares clock, configs, sign-in, content and managers in a fixed order, then starts the
 * game and unloads the bootstrap scene. A false from Run or StartGame ends the flow early with the
 * bootstrap scene still loaded. StartupFlow::IsFast picks between two orders: the fast one puts
 * off the clock sync and settles the cloud question while content loads, the other waits for clock
 * and sign-in in turn.
 */
#include "startup/BootstrapController.h"

#include "backend/IMetaProfileSyncController.h"
#include "core/IServerClock.h"
#include "backend/IServerTimeSanitization.h"
#include "board/Game.h"
#include "config/IRemoteConfigs.h"
#include "config/RemoteConfigsSettings.h"
#include "content/ILoadscreenController.h"
#include "content/IAddressablesMapLoadController.h"
#include "engine/Log.h"
#include "engine/camera/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/IHardUpdateChecker.h"
#include "platform/IHardUpdateController.h"
#include "core/ILocalization.h"
#include "platform/IUserAuthenticationController.h"
#include "playerdata/IFirstLaunchCloudFlowController.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "startup/IGameStartupController.h"
#include "startup/IInitializableManager.h"
#include "startup/foundation/IScenesController.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "startup/StartupFlow.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/StartupBlackBox.h"
#include "ui/ICharacterScreenController.h"

BootstrapController::BootstrapController(
    std::shared_ptr<RemoteConfigsSettings> remoteConfigsSettings, std::shared_ptr<IRemoteConfigs> remoteConfigs,
    std::shared_ptr<GameConfigSO> gameConfig, std::shared_ptr<IUserAuthenticationController> userAuthentication,
    std::shared_ptr<IHardUpdateChecker> hardUpdateChecker,
    std::shared_ptr<IHardUpdateController> hardUpdateController,
    std::shared_ptr<ILoadscreenController> loadscreenController,
    std::shared_ptr<IAddressablesMapLoadController> mapContentLoadController,
    std::shared_ptr<IScenesController> scenesController, std::shared_ptr<IInitializableManager> initializableManager,
    std::shared_ptr<IPlayerDataStorageController> playerDataStorageController,
    std::shared_ptr<IGameStartupController> gameStartupController, std::shared_ptr<ILocalization> localization,
    std::shared_ptr<ICharacterScreenController> characterScreenController,
    std::shared_ptr<IMetaProfileSyncController> metaProfileSyncController, std::shared_ptr<IServerClock> serverClock,
    std::shared_ptr<IServerTimeSanitization> serverTimeSanitization, std::shared_ptr<StartupFlow> startupFlow,
    std::shared_ptr<IFirstLaunchCloudFlowController> firstLaunchCloudFlowController,
    std::shared_ptr<IStartupStageGuard> startupStageGuard,
    std::shared_ptr<ISaveCorruptionReport> saveCorruptionReport)
    : _remoteConfigsSettings(std::move(remoteConfigsSettings)),
      _remoteConfigs(std::move(remoteConfigs)),
      _gameConfig(std::move(gameConfig)),
      _userAuthentication(std::move(userAuthentication)),
      _hardUpdateChecker(std::move(hardUpdateChecker)),
      _hardUpdateController(std::move(hardUpdateController)),
      _loadscreenController(std::move(loadscreenController)),
      _mapContentLoadController(std::move(mapContentLoadController)),
      _scenesController(std::move(scenesController)),
      _initializableManager(std::move(initializableManager)),
      _playerDataStorageController(std::move(playerDataStorageController)),
      _gameStartupController(std::move(gameStartupController)),
      _localization(std::move(localization)),
      _characterScreenController(std::move(characterScreenController)),
      _metaProfileSyncController(std::move(metaProfileSyncController)),
      _serverClock(std::move(serverClock)),
      _serverTimeSanitization(std::move(serverTimeSanitization)),
      _startupFlow(std::move(startupFlow)),
      _firstLaunchCloudFlowController(std::move(firstLaunchCloudFlowController)),
      _startupStageGuard(std::move(startupStageGuard)),
      _saveCorruptionReport(std::move(saveCorruptionReport)) {
  // Started in the constructor's body, once every member is initialised, because the flow uses
  // them. flow_ keeps the task, while a second handle to it is detached.
  flow_ = RunBootstrapFlow();
  // Nobody awaits the boot: a failure is reported as it happens.
  engine::Task<> detached = flow_;
  detached.Forget();
}

engine::Task<> BootstrapController::RunBootstrapFlow() {
  // Taps on the board start inside the tiles' colliders; the screen stays lit through the boot and play.
  engine::Physics::queriesStartInColliders = true;
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  engine::Task<bool> run = Run();
  if (!co_await run) co_return;
  // Reached only after Run succeeded, so managers are initialised and, on a fast start, the cloud
  // answer is settled.
  _serverTimeSanitization->MarkDataReady();
  engine::Task<bool> start = _gameStartupController->StartGame();
  if (!co_await start) co_return;
  // The bootstrap scene goes only after the game has started; a refused start leaves it in place.
  engine::Task<> unload = _scenesController->UnLoadSceneAsync(BootstrapSceneName, {});
  co_await unload;
  if (_saveCorruptionReport && _saveCorruptionReport->HasCorruption()) {
    // The game scene stands behind the app's block popup (headless, the block ends the run): nothing is
    // played there, as nothing would be saved.
    engine::Log::Warning("[BootstrapController] Boot blocked: a save file cannot be read.");
    co_return;
  }
  engine::Log::Info("[BootstrapController] Boot done: the game scene runs.");
}

// Returns false in two cases: the first fetch of configs fails with no stage guard to retry it, or
// a hard update takes over.
engine::Task<bool> BootstrapController::Run() {
  // From now on every part reads the build configuration through the game root's shared reference.
  if (_gameConfig) Game::config = _gameConfig;
  // The clock sync and the save loading are started here and not awaited, so they can progress
  // while platform services initialise.
  _serverClock->StartSync();
  _playerDataStorageController->StartLoadingData();
  // Read once, so that all the branches below follow the same order even if the flow's answer
  // changed during the boot.
  const bool isFast = _startupFlow->IsFast();
  if (isFast) _firstLaunchCloudFlowController->StartConnections();
  engine::Task<> platformServices = _userAuthentication->InitializePlatformServices();
  co_await platformServices;
  // A fast start skips this wait and makes up for it further down, only if cloud data was applied.
  if (!isFast) {
    engine::Task<> bootSync = _serverClock->WaitForBootSyncAsync({});
    co_await bootSync;
  }

  const std::string badge = _gameConfig ? _gameConfig->ConfigsBadge : std::string();
  // Local configs are tried first; the network fetch below runs only when they cannot be
  // activated, so a start with usable local configs does not wait for a download here.
  engine::Task<bool> local = _remoteConfigs->TryActivateFromLocal(_remoteConfigsSettings, badge);
  const bool activated = co_await local;
  StartupBlackBox::Record(activated ? "bootstrap_configs_local" : "bootstrap_configs_local_failed");
  if (!activated) {
    // The guard is optional. Without it there is a single attempt, and its failure ends the boot.
    if (!_startupStageGuard) {
      engine::Task<bool> fetch = FetchRemoteConfigs(_remoteConfigsSettings, _gameConfig);
      if (!co_await fetch) {
        engine::Log::Error("BootstrapController: remote configs fetch failed.");
        co_return false;
      }
    } else {
      // No configuration at all: the player is asked through the retry prompt, then the fetch runs again,
      // until one succeeds.
      engine::Task<bool> fetched = _startupStageGuard->RunWithRetryAsync<bool>(
          [this]() -> engine::Task<bool> { return FetchRemoteConfigs(_remoteConfigsSettings, _gameConfig); },
          [](const bool& success) {
            if (!success) engine::Log::Error("BootstrapController: remote configs fetch failed.");
            return success;
          },
          RemoteConfigsFetchStage);
      // The value is not checked, since the guard comes back only with a result the predicate
      // accepted.
      co_await fetched;
    }
  }

  engine::Task<> configProviders = _initializableManager->InitializeConfigDataProvidersAsync();
  co_await configProviders;
  _localization->ConfigureLanguage();
  // Checked after the config providers are ready and before sign-in and content loading, so a
  // build that must update does none of that work.
  if (_hardUpdateChecker->CheckHardUpdateEnabled()) {
    _hardUpdateController->TryUpdate();
    co_return false;
  }
  _loadscreenController->ShowLoadingProgress();

  // A finished placeholder for the ordinary order, which never awaits it; the fast order replaces
  // it with the real question.
  engine::Task<bool> cloudQuestion = engine::Task<bool>::FromResult(false);
  if (isFast) {
    // Started without waiting, so the question to the cloud and the loading of start content
    // overlap; the result is collected after the content is in.
    cloudQuestion = ResolveFirstLaunchCloudAsync();
  } else {
    engine::Task<> signIn = _userAuthentication->Initialization();
    co_await signIn;
  }
  _characterScreenController->BeginEarlyShow();
  engine::Task<> startContent = _mapContentLoadController->CheckAndLoadStartAddressables();
  co_await startContent;
  if (isFast) {
    // Must come before the managers are initialised, so that they start after the cloud data has
    // been applied or declined.
    const bool applied = co_await cloudQuestion;
    // Applied cloud data makes the boot wait for the clock sync that the fast order had skipped;
    // otherwise the fast start never waits for it here.
    if (applied) {
      engine::Task<> bootSync = _serverClock->WaitForBootSyncAsync({});
      co_await bootSync;
    }
  }

  _initializableManager->Initialize();
  _initializableManager->ConfigRequiredInitialize();
  // Follows both initialisation passes, so the caches are still there while the managers set
  // themselves up.
  _remoteConfigs->ReleaseStartupCaches();
  // The profile is waited for only when the cloud save popup is enabled; without a game config the
  // wait is skipped too.
  if (_gameConfig && _gameConfig->CloudSavePopupEnabled) {
    engine::Task<> profile = _metaProfileSyncController->WaitForProfileResolvedAsync();
    co_await profile;
  }
  co_return true;
}

// Marks first-launch data ready whether or not cloud data was applied, but only after the question
// has ended; if ResolveAsync throws, the mark is not made and the exception reaches Run at its
// co_await.
engine::Task<bool> BootstrapController::ResolveFirstLaunchCloudAsync() {
  engine::Task<bool> question = _firstLaunchCloudFlowController->ResolveAsync();
  const bool applied = co_await question;
  _userAuthentication->MarkFirstLaunchDataReady();
  co_return applied;
}

// Makes one fetch awaitable and passes its outcome on as true or false, leaving the reaction to
// the caller: Run either gives up or lets the guard retry.
engine::Task<bool> BootstrapController::FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings,
                                                           std::shared_ptr<GameConfigSO> config) {
  engine::TaskCompletionSource<bool> done;
  // Shared with the handler, which is created before its token is known and needs it to
  // unsubscribe after the first answer.
  auto token = std::make_shared<engine::SubscriptionToken>(0);
  engine::Event<bool, std::int32_t>* fetchDone = &_remoteConfigs->OnFetchDone();
  *token = fetchDone->Subscribe([done, token, fetchDone](bool success, std::int32_t) {
    fetchDone->Unsubscribe(*token);
    done.TrySetResult(success);
  });
  // Subscribed beforehand, so an answer given during this call is kept in the completion source
  // and the co_await below finds it.
  _remoteConfigs->FetchRemoteConfigs(std::move(settings), config ? config->ConfigsBadge : std::string());
  // No time limit: the answer comes when the configuration reports the end of its fetch.
  engine::Task<bool> answer = done.Task();
  co_return co_await answer;
}
