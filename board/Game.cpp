/*
 * Runs the root game object: it takes the services it works with, keeps a single instance alive
 * across scenes, and turns app lifecycle events into game work. Construct fills the service
 * members, Awake decides which instance is the root, and SubscribeToAppLifecycle then connects the
 * tick, exit, pause and focus handlers, so it needs Construct to have run first. The handlers
 * share the static load state and game mode, and the frame and focus work waits for the Ready
 * state. Teardown mirrors the subscriptions and is skipped by an instance that never became the
 * root.
 */
#include "board/Game.h"

#include <fmt/format.h>

#include "board/IHeroController.h"
#include "characters/IDromaksStorage.h"
#include "config/IMiscInfoDataProvider.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "content/IRemoteAssetsManager.h"
#include "core/DiagLog.h"
#include "core/ILocalization.h"
#include "core/IPlayerStatsStorage.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Prefs.h"
#include "engine/backend/Backend.h"
#include "engine/scene/GameObject.h"
#include "features/ads/IAdManager.h"
#include "features/homeinterior/IOfflineBonusController.h"
#include "fight/IFightStorage.h"
#include "goals/IEventTriggersController.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/IYandexInterfaceLanguage.h"
#include "player/IPlayerTimeTrackingController.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/IScenesController.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupProcesses.h"
#include "startup/foundation/StartupWatchdog.h"
#include "worldmap/IDistrictSwitchFacade.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// Null when there is no current player or when its backend is not an engine::Backend, so callers
// must check the result before using it.
engine::FrameMonitor* CurrentFrameMonitor() {
  engine::Player* player = engine::Player::Current();
  auto* backend = player ? dynamic_cast<engine::Backend*>(player->Backend()) : nullptr;
  return backend ? &backend->monitor() : nullptr;
}

// Gives the load state as text for the log lines below.
std::string Name(LoadState state) { return engine::Enum::ToString(state); }

}  // namespace

// Puts the static state shared by all instances back to its starting values, so one test does not
// see what another left behind. It drops the reference in inst but does not destroy the object,
// and clearing GameEntered removes its subscribers too.
void Game::Testing::Reset() {
  inst = {};
  HasEnteredGame = false;
  GameEntered.Clear();
  loadState = LoadState::None;
  gameMode = GameMode::Vovurido;
  config.reset();
  configureLanguageRuns = 0;
}

// Each dependency is optional and may be absent, so the methods test a service member before
// calling through it. Keep that check when using another service here.
void Game::Construct(engine::di::Optional<IAppLifecycleEvents> appLifecycleEvents,
                     engine::di::Optional<IScenesController> scenesController,
                     engine::di::Optional<IPlayerTimeTrackingController> playerTimeTrackingController,
                     engine::di::Optional<IPlayerStatsStorage> playerStatsStorage,
                     engine::di::Optional<IMiscInfoDataProvider> miscInfoDataProvider,
                     engine::di::Optional<IHeroController> heroController,
                     engine::di::Optional<IDistrictsStorage> districtsStorage,
                     engine::di::Optional<IDistrictsStatsStorage> districtsStatsStorage,
                     engine::di::Optional<IMapsProvider> mapsProvider,
                     engine::di::Optional<IBossController> bossController,
                     engine::di::Optional<IBossDataProvider> bossDataProvider,
                     engine::di::Optional<IDistrictSwitchFacade> districtSwitchFacade,
                     engine::di::Optional<IFightStorage> fightStorage,
                     engine::di::Optional<IDromaksStorage> dromaksStorage,
                     engine::di::Optional<ICdnRouteResolver> cdnRouteResolver,
                     engine::di::Optional<IRemoteAssetsManager> remoteAssetsManager,
                     engine::di::Optional<IEventTriggersController> eventTriggersController,
                     engine::di::Optional<IOfflineBonusController> offlineBonusController,
                     engine::di::Optional<ILocalization> localization,
                     engine::di::Optional<IGeneralFlagsStorage> generalFlagsStorage,
                     engine::di::Optional<IUserSettingsStorage> userSettingsStorage,
                     engine::di::Optional<IYandexInterfaceLanguage> yandexInterfaceLanguage,
                     engine::di::Optional<IPlayerDataStorageController> playerDataStorageController,
                     engine::di::Optional<IStartupWatchdog> startupWatchdog,
                     engine::di::Optional<GameConfigSO> gameConfig,
                     engine::di::Optional<IPlatformController> platformController,
                     engine::di::Optional<StartupProcesses> startupProcesses,
                     engine::di::Optional<IStartupFlow> startupFlow,
                     engine::di::Optional<IStartupStageGuard> startupStageGuard,
                     engine::di::Optional<ILoadscreenController> loadscreenController,
                     engine::di::Optional<IAddressablesMapLoadController> mapContentLoadController,
                     engine::di::Optional<IHardUpdateChecker> hardUpdateChecker,
                     engine::di::Optional<IHardUpdateController> hardUpdateController,
                     engine::di::Optional<Pool> pool,
                     engine::di::Optional<IFightSquadRouter> fightSquadRouter,
                     engine::di::Optional<IAdManager> adManager,
                     engine::di::Optional<IProductsManager> productsManager) {
  // The enter and done records bracket the whole installation: an enter without its done means
  // that something in between did not finish.
  StartupBlackBox::Record("game_install_enter");
  _appLifecycleEvents = std::move(appLifecycleEvents);
  // The app object is a scene object the container only points at: it may go before the root does.
  if (auto* object = dynamic_cast<engine::Object*>(_appLifecycleEvents.get()))
    _appLifecycleObject = engine::Ref<engine::Object>(object);
  _scenesController = std::move(scenesController);
  _playerTimeTrackingController = std::move(playerTimeTrackingController);
  _playerStatsStorage = std::move(playerStatsStorage);
  _miscInfoDataProvider = std::move(miscInfoDataProvider);
  _heroController = std::move(heroController);
  _districtsStorage = std::move(districtsStorage);
  _districtsStatsStorage = std::move(districtsStatsStorage);
  _mapsProvider = std::move(mapsProvider);
  _bossController = std::move(bossController);
  _bossDataProvider = std::move(bossDataProvider);
  _districtSwitchFacade = std::move(districtSwitchFacade);
  _fightStorage = std::move(fightStorage);
  _dromaksStorage = std::move(dromaksStorage);
  _cdnRouteResolver = std::move(cdnRouteResolver);
  _remoteAssetsManager = std::move(remoteAssetsManager);
  _eventTriggersController = std::move(eventTriggersController);
  _offlineBonusController = std::move(offlineBonusController);
  _localization = std::move(localization);
  _generalFlagsStorage = std::move(generalFlagsStorage);
  _userSettingsStorage = std::move(userSettingsStorage);
  _yandexInterfaceLanguage = std::move(yandexInterfaceLanguage);
  _playerDataStorageController = std::move(playerDataStorageController);
  _startupWatchdog = std::move(startupWatchdog);
  _gameConfig = std::move(gameConfig);
  _platformController = std::move(platformController);
  _startupProcesses = std::move(startupProcesses);
  _startupFlow = std::move(startupFlow);
  _startupStageGuard = std::move(startupStageGuard);
  _loadscreenController = std::move(loadscreenController);
  _mapContentLoadController = std::move(mapContentLoadController);
  _hardUpdateChecker = std::move(hardUpdateChecker);
  _hardUpdateController = std::move(hardUpdateController);
  _pool = std::move(pool);
  _fightSquadRouter = std::move(fightSquadRouter);
  _adManager = std::move(adManager);
  _productsManager = std::move(productsManager);
  // The intro hears the start of every fight this root enters.
  if (!_fightIntroToken) _fightIntroToken = FightIntroStarted.Subscribe(this, &Game::PlayFightIntro);
  // The parameter has already been moved from, so the pointer comes from the member. It may be
  // null when no config was supplied.
  DiagLog::Configure(_gameConfig.get());
  StartupBlackBox::Record("game_install_done");
}

// The first instance to wake becomes the root; a later one destroys its own game object and leaves
// inst alone. Since inst is a Ref, it tests false once its object is destroyed, and then a new
// instance can take over as the root.
void Game::Awake() {
  if (inst) {
    engine::Object::Destroy(gameObject());
    return;
  }
  inst = engine::Ref<Game>(this);
  // Marks the instance whose OnDestroy has subscriptions to undo. A duplicate returns above with
  // the flag unset.
  _isRoot = true;
  engine::Object::DontDestroyOnLoad(gameObject());
}

Game::~Game() {
  // The clock's correction event is static and outlives every scene: a game destroyed with its world, without
  // its OnDestroy, must not stay subscribed to it.
  if (_serverTimeToken) TimeManager::OnServerTimeCorrected.Unsubscribe(_serverTimeToken);
}

// Undoes the root's subscriptions and zeroes the tokens. A token of 0 stands for no subscription,
// so a second pass, or the destructor running afterwards, does not unsubscribe the same token
// again.
void Game::OnDestroy() {
  // A duplicate destroyed by Awake stops here, so its removal cannot disturb the root.
  if (!_isRoot) return;
  UnsubscribeFromAppLifecycle();
  if (_playerTimeTrackingController && _lastTimeCloseToken)
    _playerTimeTrackingController->OnLastTimeCloseUpdated().Unsubscribe(_lastTimeCloseToken);
  _lastTimeCloseToken = 0;
  if (_serverTimeToken) TimeManager::OnServerTimeCorrected.Unsubscribe(_serverTimeToken);
  if (_scenesController) {
    if (_fightActivatedToken) _scenesController->OnFightSceneActivated.Unsubscribe(_fightActivatedToken);
    if (_fightDeactivatedToken) _scenesController->OnFightSceneDeactivated.Unsubscribe(_fightDeactivatedToken);
  }
  _serverTimeToken = _fightActivatedToken = _fightDeactivatedToken = 0;
}

// Safe to call repeatedly: the flag keeps the handlers from being added twice, which would run
// each of them twice per event. With no provider the flag stays false, so a later call can still
// subscribe.
void Game::SubscribeToAppLifecycle() {
  if (_appLifecycleSubscribed) return;
  if (!_appLifecycleEvents) {
    engine::Log::Error("Game: app lifecycle provider is missing.");
    return;
  }
  // These six subscriptions are matched one by one in UnsubscribeFromAppLifecycle; a handler added
  // here needs its counterpart there.
  _appLifecycleEvents->TickEvent().Subscribe(this, &Game::Tick);
  _appLifecycleEvents->LateTickEvent().Subscribe(this, &Game::LateTick);
  _appLifecycleEvents->FixedTickEvent().Subscribe(this, &Game::FixedTick);
  _appLifecycleEvents->AppExitEvent().Subscribe(this, &Game::OnAppExit);
  _appLifecycleEvents->AppPauseEvent().Subscribe(this, &Game::OnAppPause);
  _appLifecycleEvents->AppFocusEvent().Subscribe(this, &Game::OnAppFocus);
  _appLifecycleSubscribed = true;
}

// Does nothing unless an earlier subscription succeeded. A provider that is not an engine::Object
// leaves the tracked reference empty, so it skips the destroyed-object case and unsubscribes
// normally.
void Game::UnsubscribeFromAppLifecycle() {
  if (!_appLifecycleSubscribed || !_appLifecycleEvents) return;
  // A destroyed app object took its events, and these subscriptions, with it.
  if (_appLifecycleObject.Target() && !_appLifecycleObject) {
    // Only the flag is cleared here, because touching the events of a destroyed object would be an
    // access to dead memory.
    _appLifecycleSubscribed = false;
    return;
  }
  _appLifecycleEvents->TickEvent().Unsubscribe(this, &Game::Tick);
  _appLifecycleEvents->LateTickEvent().Unsubscribe(this, &Game::LateTick);
  _appLifecycleEvents->FixedTickEvent().Unsubscribe(this, &Game::FixedTick);
  _appLifecycleEvents->AppExitEvent().Unsubscribe(this, &Game::OnAppExit);
  _appLifecycleEvents->AppPauseEvent().Unsubscribe(this, &Game::OnAppPause);
  _appLifecycleEvents->AppFocusEvent().Unsubscribe(this, &Game::OnAppFocus);
  _appLifecycleSubscribed = false;
}

// Per-frame work, held back until loading is Ready. The fight manager ticks only in Fight or Raid
// mode, while the interface, energy and ads tick in every mode.
void Game::Tick() {
  if (loadState != LoadState::Ready) return;
  if (uiTick) uiTick();
  if ((gameMode == GameMode::Fight || gameMode == GameMode::Raid) && fightManager) fightManager->Tick();
  // The clock is checked for a jump before energy accrues, so that AccrueEnergy knows about it in
  // the same frame. A result of 30 passes true; 0 or a negative result passes false.
  const std::int32_t jumpSeconds = _energyTimeJumps.Tick(TimeManager::UtcNow());
  AccrueEnergy(jumpSeconds > 0);
  if (adManagerTick) adManagerTick();
}

// The board's late update runs only in Vovurido mode and while the HUD shows the board, so a
// hidden board costs nothing here.
void Game::LateTick() {
  if (loadState != LoadState::Ready || gameMode != GameMode::Vovurido) return;
  if (boardView && boardView->HudShowsBoard()) boardView->LateTick();
}

// Only writes to the log; nothing is saved or scheduled on exit by this handler.
void Game::OnAppExit() {
  engine::Log::Info(fmt::format("[OfflineBonus] OnAppExit вызван. loadState={0}", Name(loadState)));
  if (loadState == LoadState::Ready)
    engine::Log::Info("[OfflineBonus] OnAppExit - игра готова");
  else
    engine::Log::Info(
        fmt::format("[OfflineBonus] OnAppExit - игра не готова (loadState={0})", Name(loadState)));
}

// Both directions only log the load state. The work tied to leaving and returning is done in
// OnAppFocus.
void Game::OnAppPause(bool pause) {
  if (!pause) {
    engine::Log::Info(fmt::format("[OfflineBonus] OnAppPause(false) вызван. loadState={0}", Name(loadState)));
    return;
  }
  engine::Log::Info(fmt::format("[OfflineBonus] OnAppPause(true) вызван. loadState={0}", Name(loadState)));
  if (loadState == LoadState::Ready)
    engine::Log::Info("[OfflineBonus] OnAppPause(true) - игра готова");
  else
    engine::Log::Info(fmt::format(
        "[OfflineBonus] OnAppPause(true) - игра не готова (loadState={0}), вероятно первый запуск",
        Name(loadState)));
}

// Gaining focus clears the offline bonus notifications, and losing it schedules the reminder about
// full energy. Both are skipped before Ready and while the character screen is open.
void Game::OnAppFocus(bool focus) {
  engine::Log::Info(fmt::format("[OfflineBonus] OnAppFocus({0}) вызван. loadState={1}",
                                focus ? "True" : "False", Name(loadState)));
  if (loadState != LoadState::Ready || CharacterScreenIsOpen()) {
    engine::Log::Info("[OfflineBonus] OnAppFocus - игра не готова или открыт экран персонажа, пропускаем");
    return;
  }
  if (focus) {
    engine::Log::Info("[OfflineBonus] OnAppFocus(true) - получение фокуса");
    if (_offlineBonusController) _offlineBonusController->ClearNotifications();
  } else {
    engine::Log::Info("[OfflineBonus] OnAppFocus(false) - потеря фокуса");
    ScheduleEnergyFullReminder();
  }
}

// When the clock was not yet verified, a correction moves the energy marks by the same delta, so
// the gap between them and the current time stays as it was. After verification the marks are left
// untouched.
void Game::OnServerTimeCorrected(engine::TimeSpan delta, bool wasVerified) {
  if (wasVerified) return;
  // A jump of the game clock is neither regeneration nor time away.
  _energyRegen.Shift(delta);
  // Tick compares this tracker with TimeManager::UtcNow, so it has to move along with the
  // regeneration mark; otherwise the correction itself could be reported as a jump.
  _energyTimeJumps.Shift(delta);
}

// The preference holds 2 for on and 1 for off, and an unset one reads as 2. The first toggle on a
// fresh install therefore stores 1 and hides the monitor, and the next stores 2. Any other stored
// value counts as off and turns into 2.
void Game::ToggleFrameRateMonitor() {
  engine::Prefs::SetInt(FrameRateMonitorPrefKey, engine::Prefs::GetInt(FrameRateMonitorPrefKey, 2) == 2 ? 1 : 2);
  engine::Prefs::Save();
  UpdateFrameRateMonitor();
}

// Applies the stored preference to the live monitor. The monitor also needs a config with the
// console enabled, so with the console off the preference still changes and is saved, but the
// monitor stays disabled.
void Game::UpdateFrameRateMonitor() {
  engine::FrameMonitor* monitor = CurrentFrameMonitor();
  if (!monitor) return;
  monitor->SetEnabled(config && config->ConsoleEnabled && engine::Prefs::GetInt(FrameRateMonitorPrefKey, 2) == 2);
}

// Steps the monitor's own mode without touching the saved on/off preference; does nothing when
// there is no monitor.
void Game::CycleFrameRateMonitorMode() {
  if (engine::FrameMonitor* monitor = CurrentFrameMonitor()) monitor->Cycle();
}
