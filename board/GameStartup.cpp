// The game scene's start-up stages: Init, PreLoad, PostLoad and the session bookkeeping of each start.

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "board/DefenceManager.h"
#include "board/DiceSimulator.h"
#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/GoodsManager.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/ICharacterChoiceGate.h"
#include "board/IHeroController.h"
#include "board/IHeroStorage.h"
#include "board/MapBehaviour.h"
#include "characters/DromakManager.h"
#include "characters/IDromaksStorage.h"
#include "config/IMiscInfoDataProvider.h"
#include "core/DiagLog.h"
#include "core/ILocalization.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "core/VezaDB.h"
#include "economy/currency/Economy.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Screen.h"
#include "engine/fs/File.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Waits.h"
#include "features/ads/IAdManager.h"
#include "features/homeinterior/IInteriorManager.h"
#include "features/homeinterior/IOfflineBonusController.h"
#include "fight/IFightStorage.h"
#include "goals/IEventTriggersController.h"
#include "goals/IDailyManager.h"
#include "goals/achievements/IAchievementManager.h"
#include "goals/quests/IQuestManager.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/IYandexInterfaceLanguage.h"
#include "platform/MSound.h"
#include "platform/SoundLibrary.h"
#include "platform/notifications/NotificationsManager.h"
#include "player/IPlayerTimeTrackingController.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "startup/foundation/AppData.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/IScenesController.h"
#include "platform/MusicManager.h"
#include "startup/foundation/IStartupFlow.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupProcess.h"
#include "startup/foundation/StartupWatchdog.h"
#include "ui/IGangScreenController.h"
#include "worldmap/IDistrictSwitchFacade.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/IWorldManager.h"
#include "worldmap/camera/IGameCamera.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

using Crumb = StartupBlackBox;

// The character visuals, reached through the locator so the game root's injection list stays as it is.
std::shared_ptr<IDromakVisualProvider> DromakVisuals() {
  // With no locator the result is null, so callers need to test only the returned pointer.
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IDromakVisualProvider>() : nullptr;
}

// The registry of the app's sound library, which the sound installer binds.
std::shared_ptr<MSound> AppSoundRegistry() {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto library = locator ? locator->Get<SoundLibrary>() : nullptr;
  // Null when the locator or the library is absent; PreLoad then leaves MSound::inst as it was.
  return library ? library->registry : nullptr;
}

std::int64_t UtcNowMs() {
  return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / engine::TicksPerMillisecond;
}

// The board HUD and the board camera as the root's late tick drives them: the camera runs while the HUD
// shows the board.
class BoardCameraTicker final : public IBoardLateTicker {
 public:
  explicit BoardCameraTicker(IGameCamera& camera) : camera_(&camera) {}
  bool HudShowsBoard() const override {
    const auto hud = LocatedService<IBoardHud>();
    // Without a HUD the state is an empty optional, which compares unequal to any value, so the
    // answer is false.
    const auto state = hud ? hud->State() : std::nullopt;
    return state == EGameUIState::Vovurido;
  }
  void LateTick() override {
    // The pointer is not owned. Comparing it with the current instance first keeps the tick from
    // reaching a camera that is no longer the current one.
    if (IGameCamera::Inst() == camera_) camera_->LateTick();
  }

 private:
  IGameCamera* camera_;
};

// The position of the language in the list, or -1 when it is not there.
std::int32_t IndexOfLanguage(const std::vector<DeviceLanguage>& languages, DeviceLanguage language) {
  auto it = std::find(languages.begin(), languages.end(), language);
  return it == languages.end() ? -1 : static_cast<std::int32_t>(it - languages.begin());
}

}  // namespace

std::int32_t Game::CurrentDistrictIndex() const {
  // Without a districts storage the game acts as if it were in district 0.
  return _districtsStorage ? _districtsStorage->DistrictIndex() : 0;
}

void Game::Init() {
  if (_initialized) return;
  // Set before any other step, so a repeated or nested Init cannot subscribe twice or start a
  // second PreLoad.
  _initialized = true;
  Crumb::Record("game_init_enter");
  SubscribeToAppLifecycle();
  _preLoad = PreLoad();
  engine::Task<> detached = _preLoad;
  detached.Forget();
  if (_playerTimeTrackingController)
    _lastTimeCloseToken =
        _playerTimeTrackingController->OnLastTimeCloseUpdated().Subscribe(this, &Game::ApplyEnergyCarryState);
  _serverTimeToken = TimeManager::OnServerTimeCorrected.Subscribe(this, &Game::OnServerTimeCorrected);
  if (_scenesController) {
    _fightActivatedToken = _scenesController->OnFightSceneActivated.Subscribe(this, &Game::OnEnterFightScene);
    _fightDeactivatedToken =
        _scenesController->OnFightSceneDeactivated.Subscribe(this, &Game::OpenEneterMainScene);
  }
}

// A data folder without the art database plays with every look-up missing; a file that cannot be read
// fails the stage, naming the file.
std::shared_ptr<VezaDB> Game::LoadArtDatabase() {
  const std::string path = VezaDB::DefaultPath();
  if (engine::fs::FileExists(path)) return VezaDB::Load(path);
  engine::Log::Error("[Game] No art database at " + path + ": every colour, curve and icon look-up misses.");
  return std::make_shared<VezaDB>();
}

// Prefers the injected pool, then the shared instance, and creates one only when both are null.
// Init is skipped on a pool that is already initialised, while the templates are added on each
// call.
void Game::InitPool() {
  Pool* pool = _pool ? _pool.get() : Pool::Instance();
  if (!pool) {
    _pool = std::make_shared<Pool>();
    pool = _pool.get();
  }
  if (!pool->IsInitialised()) pool->Init();
  for (const auto& tmpl : poolTemplates)
    if (tmpl) pool->AddTemplate(*tmpl);
}

// Prepares what does not need user data: config, art database, platform, dice, HUD, pool,
// district, language and start content. It then launches PostLoad without awaiting it. The crumb
// recorded ahead of a step shows how far a start got if it stops there.
engine::Task<> Game::PreLoad() {
  Crumb::Record("preload_enter");
  loadState = LoadState::PreLoad;
  // _gameConfig takes precedence and _config is the fallback. Both may be null, which is why later
  // uses test config first.
  config = _gameConfig ? _gameConfig : _config;
  DiagLog::Configure(config.get());
  // A value of -1 takes the display's own rate. The fraction is dropped, so 60000 / 1001 gives 59,
  // and a zero denominator gives 0 instead of a division by zero.
  if (targetFPS == -1) {
    const engine::RefreshRate rate = engine::Screen::currentRefreshRate();
    targetFPS = rate.denominator == 0 ? 0 : static_cast<int>(rate.numerator / rate.denominator);
  }
  Crumb::Record("preload_bazadb_init");
  if (!vezaDB) vezaDB = LoadArtDatabase();
  VezaDB::TryInit(vezaDB);
  Crumb::Record("preload_platform_init_launched");
  if (_platformController) {
    engine::Task<> initialization = _platformController->Initialization();
    initialization.Forget();
  }
  // A fast start marks the user data ready at once, without waiting for the initialization
  // launched above, and well before PostLoadBody reaches its own wait for that data.
  if (_platformController && _startupFlow && _startupFlow->IsFast())
    _platformController->MarkUserDataReady("fast_first_launch");
  engine::Screen::SetTargetFrameRate(targetFPS);
  Crumb::Record("preload_appdata_init");
  if (!AppData::inst) AppData::inst = std::make_shared<AppData>();
  Crumb::Record("preload_dice_init");
  diceSimulator = engine::Object::FindObjectOfType<DiceSimulator>(true);
  if (diceSimulator) diceSimulator->Init();
  // Tile types are read from a tile id's first letter; the table needs no set-up.
  Crumb::Record("preload_tile_utils_init");
  Crumb::Record("preload_ui_preinit");
  // The tick is bound only when PreInitUI succeeds, so a HUD that failed its early set-up is not
  // ticked through this hook. A tick that is already set is kept.
  if (const auto hud = LocatedService<IBoardHud>(); hud && hud->PreInitUI()) {
    if (!uiTick) uiTick = [hud] { hud->Tick(); };
  }
  Crumb::Record("preload_pool_init");
  InitPool();
  // The event bus keeps its subscribers in static state: there is no instance to set.
  Crumb::Record("preload_event_manager_init");
  Crumb::Record("preload_change_map");
  // Comes before the start content is loaded and before PostLoadBody looks for the map object in
  // the scene.
  if (_districtSwitchFacade) _districtSwitchFacade->SwitchDistrict(CurrentDistrictIndex());
  Crumb::Record("preload_configure_language");
  engine::Task<> language = ConfigureLanguage();
  co_await language;
  Crumb::Record("preload_hard_update_check");
  // A required update ends the start here. The watchdog is stopped by hand because co_return skips
  // the launch of PostLoad, and with it FinalizeStartup, which stops the watchdog on a normal
  // start.
  if (HardUpdateRequired()) {
    if (_startupWatchdog) _startupWatchdog->Stop();
    Crumb::Record("hard_update_terminal");
    TryHardUpdate();
    co_return;
  }
  Crumb::Record("preload_loadscreen_shown");
  ShowLoadingProgress();
  _loadStartUnixMs = UtcNowMs();
  {
    // The pause object lives until the closing brace, so the watchdog is held for the awaited
    // content load and no longer.
    auto pause = StartupWatchdogExtensions::PauseScope(_startupWatchdog);
    engine::Task<> startContent = RunContentLoadWithSilentRetryAsync(
        [this] { return CheckAndLoadStartAddressables(); }, StartContentStage);
    co_await startContent;
  }
  // The wall clock can be changed during the load, so the difference is clamped: a start at 5000
  // and an end at 4000 gives 0, not -1000, and a huge jump is cut to INT32_MAX before the
  // narrowing cast. PostLoadBody passes the result on with OnInitialBundlesLoaded.
  _loadDurationMs = static_cast<std::int32_t>(std::clamp<std::int64_t>(UtcNowMs() - _loadStartUnixMs, 0, INT32_MAX));
  Crumb::Record("preload_music_init");
  // Not awaited: the music loads and starts on its own while the start goes on.
  if (MusicManager* musicManager = engine::Object::FindObjectOfType<MusicManager>(true)) {
    engine::Task<> music = musicManager->Init();
    music.Forget();
  }
  Crumb::Record("preload_sound_init");
  // A registry that is already set is kept. This has to happen before PostLoad is launched,
  // because PostLoadBody fetches event sounds through MSound::FindRef.
  if (!mSound) mSound = AppSoundRegistry();
  if (mSound) MSound::inst = mSound;
  Crumb::Record("postload_launched");
  _postLoad = PostLoad();
  engine::Task<> detached = _postLoad;
  detached.Forget();
}

// Wraps the body so that FinalizeStartup runs whether the body completes, returns early or throws
// a std::exception. The exception is logged with the guard stage that was reached and goes no
// further.
engine::Task<> Game::PostLoad() {
  try {
    engine::Task<> body = PostLoadBody();
    co_await body;
  } catch (const std::exception& e) {
    Crumb::Record("postload_exception");
    engine::Log::Error(fmt::format("[Game] PostLoad failed at stage '{0}': {1}", CurrentGuardStage(),
                                   engine::ExceptionFullText(e)));
  }
  FinalizeStartup();
}

void Game::FinalizeStartup() {
  // Early returns in PostLoadBody raise no error, so success is judged by loadState alone. A
  // missing map, hero, camera or world manager leaves it short of Ready; the watchdog is then not
  // stopped here and the start is recorded as degraded.
  if (loadState == LoadState::Ready) {
    Crumb::Record("startup_finalized");
    if (_startupWatchdog) _startupWatchdog->Stop();
  } else {
    Crumb::Record("startup_left_degraded");
  }
}

// Builds the playable board in order of dependency: user data, map, remaining content, economy,
// characters, HUD, goals and the main scene. Only after these does loadState become Ready. Steps
// whose service or scene object is absent are mostly skipped, but without a map or a working main
// scene the method gives up.
engine::Task<> Game::PostLoadBody() {
  Crumb::Record("postload_enter");
  MarkGuardStage("platform_ready");
  engine::Task<> userData = WaitForUserDataAsync();
  co_await userData;
  Crumb::Record("postload_user_data_ready");
  // This call must come first: it raises GameEntersCount, and GrantNewSessionStartIfNeeded takes a
  // count of exactly 1 as the first entry. The other way round, a new player's count would still
  // be 0 and the new-player set-up would be missed.
  CheckIfNewSession();
  GrantNewSessionStartIfNeeded();

  map = engine::Object::FindObjectOfType<MapBehaviour>(true);
  if (!map) {
    Crumb::Record("postload_map_null");
    engine::Log::Error("Game: map is null!");
    co_return;
  }
  Crumb::Record("postload_map_init");
  InitBoardDice();
  // Only the district's storage is prepared here; the tiles themselves are loaded later, in
  // InitMainScene, after the remaining content has arrived.
  map->PrepareStorage(CurrentDistrictIndex());
  Crumb::Record("postload_defence_init");
  defenceManager = engine::Object::FindObjectOfType<DefenceManager>(true);
  if (defenceManager) {
    // A sound that is already assigned is kept, and the fallback is filled in before Init runs.
    if (!defenceManager->newAttackSoundRef) defenceManager->newAttackSoundRef = MSound::FindRef("event_bad");
    defenceManager->Init();
  }
  {
    auto pause = StartupWatchdogExtensions::PauseScope(_startupWatchdog);
    engine::Task<> missingContent = RunContentLoadWithSilentRetryAsync(
        [this] { return CheckAndLoadMissingsAddressables(); }, MissingContentStage);
    co_await missingContent;
  }
  // Raised once both content loads are over, but the duration it carries is that of the first one,
  // measured in PreLoad.
  OnInitialBundlesLoaded.Raise(_loadDurationMs);
  Crumb::Record("postload_ad_manager_init");
  if (_adManager) {
    _adManager->Init();
    adManagerTick = [manager = _adManager] { manager->Tick(); };
  }
  Crumb::Record("postload_economy_init");
  InitEconomy();
  Crumb::Record("postload_job_runner_init");
  hero = engine::Object::FindObjectOfType<HeroBehaviour>(true);
  if (DromakManager* dromaks = engine::Object::FindObjectOfType<DromakManager>(true)) {
    // Awaited, unlike the music in PreLoad, because the character choice below must not be applied
    // before this set-up has finished.
    engine::Task<> dromaksInit = dromaks->Init();
    co_await dromaksInit;
  }
  // A character confirmed while the game was booting is stored now, once the roster knows the heroes; later
  // confirms are stored at once.
  if (const auto choice = LocatedService<ICharacterChoiceGate>()) {
    const auto heroes = LocatedService<IHeroStorage>();
    // Either condition is enough: the hero storage reports -1, or the gate saw a new player at
    // start-up. Without a hero storage only the second can hold.
    if ((heroes && heroes->HeroCharacter() == -1) || choice->WasNewPlayerAtStartup()) {
      engine::Task<> apply = choice->EnableImmediateApplyAsync();
      co_await apply;
    }
  }
  if (std::shared_ptr<IDromakVisualProvider> visuals = DromakVisuals()) {
    // A fast start does not wait for the visuals: the prewarm is launched as a separate process,
    // given a span of two minutes, and its handle is kept if there is a place for it. Any other
    // start awaits the prewarm here with the watchdog paused.
    if (_startupFlow && _startupFlow->IsFast()) {
      auto process = StartupProcess<bool>::Launch(
          "dromak_prewarm",
          [visuals]() -> engine::Task<bool> {
            engine::Task<> prewarm = visuals->PrewarmCacheForAlliedDromaksAsync();
            co_await prewarm;
            co_return true;
          },
          {}, engine::TimeSpan::FromTicks(2 * engine::TicksPerMinute));
      if (_startupProcesses) _startupProcesses->DromakPrewarm = std::move(process);
    } else {
      auto pause = StartupWatchdogExtensions::PauseScope(_startupWatchdog);
      if (_startupStageGuard) {
        // The guard gets a factory rather than a task, so that each attempt can start a new
        // prewarm.
        IStartupStageGuard::Factory attempt = [visuals] { return visuals->PrewarmCacheForAlliedDromaksAsync(); };
        engine::Task<> guarded = _startupStageGuard->RunWithRetryAsync(std::move(attempt), "dromak_visual_prewarm");
        co_await guarded;
      } else {
        engine::Task<> prewarm = visuals->PrewarmCacheForAlliedDromaksAsync();
        co_await prewarm;
      }
    }
  }
  Crumb::Record("postload_economy_refresh");
  // Balances and experience are refreshed before the HUD is set up from the services below.
  Economy::Refresh();
  RefreshExperience();
  Crumb::Record("postload_ui_init");
  if (const auto hud = LocatedService<IBoardHud>()) {
    hud->InitFromServices();
    if (const auto gang = LocatedService<IGangScreenController>()) gang->PrewarmGangPools();
  }
  Crumb::Record("postload_game_event_manager_init");
  gameEventManager = engine::Object::FindObjectOfType<GameEventManager>(true);
  if (gameEventManager) {
    // The scene's two event sounds, from the registry the pre-load stage set.
    if (!gameEventManager->positiveSoundRef) gameEventManager->positiveSoundRef = MSound::FindRef("event_good");
    if (!gameEventManager->negativeSoundRef) gameEventManager->negativeSoundRef = MSound::FindRef("event_bad");
    gameEventManager->Init();
  }
  // Has to follow the HUD set-up, because it may replay UnlockBossFight, which shows the
  // completion screen and redraws the area through the HUD.
  ResumeBossFightState();
  Crumb::Record("postload_draw_area");
  if (const auto hud = LocatedService<IBoardHud>()) hud->DrawArea();
  Crumb::Record("postload_interior_init");
  for (IInteriorManager* interior : interiorManagers)
    if (interior) interior->Init();
  // Muted only when the settings exist and report the sound as off; without a settings storage the
  // volume is 1.
  engine::AudioListener::SetVolume(_userSettingsStorage && !_userSettingsStorage->IsSoundEnabled() ? 0.0f : 1.0f);
  Crumb::Record("postload_products_init");
  if (_productsManager) _productsManager->Init();
  Crumb::Record("postload_achievement_init");
  if (auto* achievements = engine::Object::FindObjectOfType<IAchievementManager>(true)) achievements->Init();
  Crumb::Record("postload_daily_init");
  if (auto* dailies = engine::Object::FindObjectOfType<IDailyManager>(true)) dailies->Init();
  Crumb::Record("postload_quest_init");
  RestartQuestLine();
  Crumb::Record("postload_global_map_init");
  InitGlobalMap();
  Crumb::Record("postload_init_main_scene");
  // True asks for the district's tiles to be loaded as well. On failure the return skips
  // everything below, so HideLoadscreen is not reached and loadState does not become Ready.
  if (!InitMainScene(true)) {
    Crumb::Record("init_main_scene_failed");
    co_return;
  }
  // Placed after InitMainScene so that the tiles are loaded by the time RegenerateClaimGangs is
  // called on the map.
  RecalculateBattleBalanceIfNeeded();
  if (NotificationsManager* notifications = NotificationsManager::Inst.get())
    notifications->ClearNotificationsByType(NotificationType::Energy);
  if (_offlineBonusController) _offlineBonusController->ClearNotifications();
  GrantFirstEntranceSeedsIfNeeded();

  engine::Task<> world = WaitForWorldManagerAsync();
  co_await world;
  // Stored before CalculateEnergyRegen runs, so the stat holds the balance from before that call.
  if (_playerStatsStorage) _playerStatsStorage->SetStat(EPlayerStatInt::LastSessionDices, CurrentEnergy());
  CalculateEnergyRegen(true);
  engine::Task<> consent = RunConsentFlow();
  consent.Forget();
  Crumb::Record("postload_game_opened");
  if (_playerTimeTrackingController) _playerTimeTrackingController->MarkGameOpened();
  // Has its own handler so that a load screen that fails to hide is only logged. Without it the
  // exception would reach PostLoad, skip the Ready state and leave the start degraded.
  try {
    engine::Task<> hide = HideLoadscreen();
    co_await hide;
  } catch (const std::exception& e) {
    Crumb::Record("loadscreen_hide_failed");
    engine::Log::Error(fmt::format("[Game] Failed to hide load screen: {0}", engine::ExceptionFullText(e)));
  }
  // From here on FinalizeStartup takes the start as complete. The background load, ad SDK, skins
  // and session report begin after this point and are not awaited, so none of them holds up entry
  // into the game.
  loadState = LoadState::Ready;
  Crumb::Record("load_state_ready");
  StartBackgroundLoad();
  engine::Task<> adSdk = StartAdSdkDeferredAsync();
  adSdk.Forget();
  if (std::shared_ptr<IDromakVisualProvider> visuals = DromakVisuals()) {
    engine::Task<> skins = visuals->PreloadNeededSkinsAsync();
    skins.Forget();
  }
  engine::Task<> report = RunSessionStartReportNextFrame();
  report.Forget();
  _isReady = true;
  if (_generalFlagsStorage) {
    _generalFlagsStorage->SetClientVersion(engine::Application::Version());
    // Without a config the bundle code is written as 0.
    _generalFlagsStorage->SetBundleCode(config ? config->BundleCode : 0);
  }
  engine::Task<> enter = HideLoadscreenAndEnterAsync();
  co_await enter;
}

void Game::CheckIfNewSession() {
  // Published before the counter below goes up, so a handler that runs at once still reads the
  // number of earlier entries.
  if (_eventTriggersController) _eventTriggersController->PublishTrigger(ETriggerType::GameEnter);
  // Every start counts as a game entry, however long the game was closed.
  if (_playerStatsStorage)
    _playerStatsStorage->SetStat(EPlayerStatInt::GameEntersCount,
                                 _playerStatsStorage->GetStat(EPlayerStatInt::GameEntersCount) + 1);
}

void Game::GrantNewSessionStartIfNeeded() {
  const bool firstEntry =
      _playerStatsStorage && _playerStatsStorage->GetStat(EPlayerStatInt::GameEntersCount) == 1;
  const bool hasStartingCard = _dromaksStorage && _dromaksStorage->GetDromakCard(StartingDromakId) != nullptr;
  // A later start grants the starting card again while the roster still lacks it.
  if (!firstEntry && (hasStartingCard || !_dromaksStorage)) return;
  // Progress is set up on the first entry only. A later start that gets here because the card is
  // missing receives the card and keeps its progress.
  if (firstEntry) InitNewPlayerProgress();
  GrantStartingCard();
  if (_dromaksStorage) _dromaksStorage->SaveDistrictStartDromakCards(CurrentDistrictIndex());
  // The grant is checked by reading the roster again. A missing card is recorded and logged but
  // does not stop the start, and the flush below is still requested.
  if (!_dromaksStorage || !_dromaksStorage->GetDromakCard(StartingDromakId)) {
    Crumb::Record("starting_dromak_missing", std::to_string(StartingDromakId));
    engine::Log::Error(fmt::format("{0}: стартовый дромак '{1}' не выдан (нет шаблона?) — новый игрок остался без бойца.",
                                   "Game", StartingDromakId));
  }
  if (_playerDataStorageController) _playerDataStorageController->RequestImmediateFlush();
}

// Compares the configured balance version with the stored one and, when they differ, resets the
// fight figures and regenerates the claim gangs, the defence gangs and the boss. A config without
// a version changes nothing.
void Game::RecalculateBattleBalanceIfNeeded() {
  std::string version;
  if (_miscInfoDataProvider && _miscInfoDataProvider->HasValue(EMiscType::BattleBalanceVersion))
    version = _miscInfoDataProvider->GetValue<std::string>(EMiscType::BattleBalanceVersion);
  if (version.empty()) {
    engine::Log::Warning(
        "[Game] BattleBalanceVersion is missing or empty in Misc config. Battle balance recalculation skipped.");
    return;
  }
  const std::string stored =
      _generalFlagsStorage ? _generalFlagsStorage->BattleBalanceVersion().value_or(std::string()) : std::string();
  // An empty stored version counts as different: stored "7" against configured "7" returns here,
  // while an empty one against "7" goes on to recalculate.
  if (!stored.empty() && stored == version) return;
  if (_fightStorage) {
    _fightStorage->SetNextMobPower(0);
    _fightStorage->SetLostFightsStreak(0);
  }
  if (map) map->RegenerateClaimGangs();
  if (defenceManager) defenceManager->RegenerateDefenceGangs();
  if (_bossController) _bossController->GenerateBoss(CurrentDistrictIndex());
  // Written after all the regeneration, so a run broken off by an exception leaves the old version
  // in place and is repeated at the next start.
  if (_generalFlagsStorage) _generalFlagsStorage->SetBattleBalanceVersion(version);
  engine::Log::Info("[Game] Battle balance recalculated for version '" + version + "'.");
}

// Chooses the language by the first rule that applies: on the YandexGames store the interface
// language, then a locale stored earlier, the system language, the default language and finally
// the first in the list. The stored locale is an index into GetAllLanguages, and -1 means that
// none has been chosen.
engine::Task<> Game::ConfigureLanguage() {
  ++configureLanguageRuns;
  if (!_localization || !_userSettingsStorage) co_return;
  const std::vector<DeviceLanguage> languages = _localization->GetAllLanguages();
  // An index past the end is dropped. With 3 languages the valid values are 0 to 2, so a stored 3
  // becomes -1 and the choice is made anew below.
  if (_userSettingsStorage->Locale() >= static_cast<std::int32_t>(languages.size()))
    _userSettingsStorage->SetLocale(-1);
  if (config && config->Store() == EStore::YandexGames && _yandexInterfaceLanguage) {
    engine::Task<std::optional<DeviceLanguage>> wait = _yandexInterfaceLanguage->WaitForLanguageAsync({});
    const std::optional<DeviceLanguage> web = co_await wait;
    // An interface language found in the list replaces even a locale stored earlier. An empty
    // answer or an unlisted language falls through to the rules below.
    if (web && IndexOfLanguage(languages, *web) >= 0) {
      engine::Task<> set = _localization->SetLanguage(*web);
      co_await set;
      _userSettingsStorage->SetLocale(IndexOfLanguage(languages, *web));
      co_return;
    }
  }
  // Leaving on an empty list is what makes the final fallback to index 0 valid.
  if (_userSettingsStorage->Locale() != -1 || languages.empty()) co_return;
  // With a system language that is not in the list and a default at position 1, the first search
  // gives -1 and the second gives 1, so languages[1] is set and 1 is stored.
  std::int32_t index = IndexOfLanguage(languages, engine::Application::SystemLanguage());
  if (index < 0) index = IndexOfLanguage(languages, _localization->DefaultLanguage());
  if (index < 0) index = 0;
  engine::Task<> set = _localization->SetLanguage(languages[static_cast<std::size_t>(index)]);
  co_await set;
  _userSettingsStorage->SetLocale(index);
}

engine::Task<> Game::StartAdSdkDeferredAsync() {
  // Held across the wait: the root may be gone by then, the manager is not.
  std::shared_ptr<IAdManager> manager = _adManager;
  co_await engine::DelayFrame(AdSdkStartDelayFrames);
  Crumb::Record("ad_sdk_start");
  if (manager) manager->StartSdk();
}

engine::Task<> Game::HideLoadscreenAndEnterAsync() {
  engine::Task<> hide = HideLoadscreen();
  co_await hide;
  if (HasEnteredGame) co_return;
  // Set before the event is raised, so a subscriber that leads back here finds the flag set and
  // GameEntered is not raised again.
  HasEnteredGame = true;
  GameEntered.Raise();
}

engine::Task<> Game::RunSessionStartReportNextFrame() {
  // The root can be destroyed while the coroutine waits for a frame. The reference is therefore
  // tested after each wait, before a member is touched.
  engine::Ref<Game> self(this);
  co_await engine::NextFrame();
  if (!self) co_return;
  RunSessionStartReport();
  // The extra frame puts OnNewSessionStarted behind the report, which has by then reset the
  // last-session counters.
  co_await engine::NextFrame();
  if (!self) co_return;
  OnNewSessionStarted.Raise();
}

// Reports the last session's earned energy, earned tickets and spent energy, in that order, and
// sets each counter to 0 once it has been read. The resets also happen when nobody is subscribed,
// so old figures do not add up into the next session.
void Game::RunSessionStartReport() {
  if (!_playerStatsStorage) return;
  using Analytics::Data::EnergyDetails;
  if (OnNewSessionStartedEvent.HasSubscribers()) {
    EnergyDetails earned;
    earned.GetSpent = "Get";
    earned.MechanicName = engine::Enum::ToString(EMechanicName::Regeneration);
    earned.MechanicDetail = engine::Enum::ToString(EMechanicDetail::BySession);
    earned.EnergyCurrent = _playerStatsStorage->GetStat(EPlayerStatInt::DicesEarnedLastSession);
    earned.EnergyBalance = CurrentEnergy();
    OnNewSessionStartedEvent.Raise(earned);
  }
  _playerStatsStorage->SetStat(EPlayerStatInt::DicesEarnedLastSession, 0);
  const std::int32_t ticketsEarned = _playerStatsStorage->GetStat(EPlayerStatInt::TicketsEarnedLastSession);
  // The first game entry sends no ticket report, nor does a count of 0, yet the counter is reset
  // below in either case.
  if (_playerStatsStorage->GetStat(EPlayerStatInt::GameEntersCount) != 1 && ticketsEarned > 0) {
    TicketsDetails tickets;
    tickets.MechanicName = engine::Enum::ToString(EMechanicName::Regeneration);
    tickets.MechanicDetail = engine::Enum::ToString(EMechanicDetail::BySession);
    tickets.ObjectName = std::string();
    tickets.TicketsCurrent = ticketsEarned;
    tickets.TicketsBalance = Economy::Get(EItemType::MinigameHubTickets).amount;
    Economy::RaiseTicketsChange(tickets);
  }
  _playerStatsStorage->SetStat(EPlayerStatInt::TicketsEarnedLastSession, 0);
  if (OnNewSessionStartedEvent.HasSubscribers()) {
    EnergyDetails spent;
    spent.GetSpent = "Spent";
    spent.MechanicName = engine::Enum::ToString(EMechanicName::Roll);
    spent.MechanicDetail = engine::Enum::ToString(EMechanicDetail::Roll);
    // Spending is sent with the sign turned: a stored count of 12 becomes -12, while earned energy
    // above keeps its sign.
    spent.EnergyCurrent = -_playerStatsStorage->GetStat(EPlayerStatInt::DicesSpendLastSession);
    spent.EnergyBalance = CurrentEnergy();
    OnNewSessionStartedEvent.Raise(spent);
  }
  _playerStatsStorage->SetStat(EPlayerStatInt::DicesSpendLastSession, 0);
}

void Game::GrantFirstEntranceSeedsIfNeeded() {
  if (!_generalFlagsStorage || !_generalFlagsStorage->IsFirstEntrance()) return;
  Crumb::Record("postload_first_entrance_grant");
  // Without a provider the count is 0, and the result of GrantStartSeeds still decides whether the
  // flag is cleared.
  const auto seeds = _miscInfoDataProvider ? _miscInfoDataProvider->GetValue<std::int32_t>(EMiscType::SeedsCountOnStart) : 0;
  // The flag is cleared only once the seeds are really on the balance, so a lost grant is made again.
  if (GrantStartSeeds(seeds)) _generalFlagsStorage->SetIsFirstEntrance(false);
}

void Game::InitGlobalMap() {
  auto* globalMap = engine::Object::FindObjectOfType<IGlobalMapManager>(true);
  // A scene without a global map is accepted, unlike a missing board map, which ends PostLoadBody.
  if (globalMap) globalMap->Init();
}

// Connects hero, camera, world manager and map, and returns false at the first of the hero, camera
// or world manager that is missing. gameMode is None while this goes on and becomes Vovurido only
// near the end, so a failed call leaves it at None. With loadTiles false the same wiring is done
// without loading tiles.
bool Game::InitMainScene(bool loadTiles) {
  engine::Time::SetTimeScale(defaultTimeScale);
  gameMode = GameMode::None;
  // Searched for again only when the earlier search in PostLoadBody found nothing.
  if (!hero) hero = engine::Object::FindObjectOfType<HeroBehaviour>(true);
  if (!hero) {
    Crumb::Record("main_scene_hero_null");
    engine::Log::Error("Game: hero is null!");
    return false;
  }
  IGameCamera* camera = engine::Object::FindObjectOfType<IGameCamera>(true);
  if (!camera) {
    Crumb::Record("main_scene_camera_null");
    engine::Log::Error("Game: gameCamera is null!");
    return false;
  }
  // The camera is given its hero before Init. The jump to the hero waits until the tiles are
  // loaded and the hero's own set-up has been started.
  camera->SetHero(hero.get());
  camera->Init();
  camera->SetInputEnabled(true);
  if (!boardView) boardView = std::make_shared<BoardCameraTicker>(*camera);
  if (!worldManager) worldManager = engine::Object::FindObjectOfType<IWorldManager>(true);
  if (!worldManager) {
    Crumb::Record("main_scene_world_manager_null");
    engine::Log::Error("Game: worldManager is null!");
    return false;
  }
  worldManager->Init();
  // The map gets its hero before its tiles are loaded. A null map is tolerated here and simply
  // skips both steps.
  if (map) map->hero = hero.get();
  if (loadTiles && map) map->LoadMapTiles(CurrentDistrictIndex());
  // Started but not awaited, so the lines below do not wait for the hero's set-up to finish.
  hero->Init().Forget();
  ReenterJailVisit();
  GoodsManager::OnMapChanged();
  gameMode = GameMode::Vovurido;
  camera->TeleportToHero();
  // Entering the scene is passed to the quests as a stop on the hero's current tile, so they learn
  // the starting position without a move.
  if (auto* quests = engine::Object::FindObjectOfType<IQuestManager>(true)) quests->OnHeroStopped(hero->CurrentTile());
  return true;
}

