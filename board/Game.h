#pragma once

// `Game` is the root object of the game scene: created once per process by the game scene start from its
// content template through the scene's container, it holds the board's scene objects and the services
// the board reaches, runs the start-up stages that take the board from nothing to playable, and turns the
// app's frame callbacks into the main tick once the load state is `Ready`.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "core/TimeJumpMeter.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/EnergyRegenClock.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"

// The services of the injection method: complete here, since the container names them by type.
#include "board/IGameReloadEvents.h"
#include "board/analytics/IGameSessionEvents.h"
#include "board/IHeroController.h"
#include "board/IMapsProvider.h"
#include "characters/IDromaksStorage.h"
#include "config/IMiscInfoDataProvider.h"
#include "content/AssetReference.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "content/ILoadscreenController.h"
#include "content/IAddressablesMapLoadController.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "core/IPlayerStatsStorage.h"
#include "features/ads/IAdManager.h"
#include "features/shop/IProductsManager.h"
#include "features/homeinterior/EInteriorType.h"
#include "features/homeinterior/IOfflineBonusController.h"
#include "board/IFightTicker.h"
#include "fight/FightData.h"
#include "fight/TrophyData.h"
#include "fight/IBossController.h"
#include "fight/IBossDataProvider.h"
#include "fight/IFightSquadRouter.h"
#include "fight/IFightStorage.h"
#include "goals/IEventTriggersController.h"
#include "platform/AnalyticsDetails.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/IHardUpdateChecker.h"
#include "platform/IHardUpdateController.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/IYandexInterfaceLanguage.h"
#include "player/IPlayerTimeTrackingController.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IAppLifecycleEvents.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/IScenesController.h"
#include "startup/foundation/IStartupFlow.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "startup/foundation/StartupProcesses.h"
#include "startup/foundation/StartupWatchdog.h"
#include "worldmap/IDistrictSwitchFacade.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/globalmap/IMapChanger.h"
#include "worldmap/records/IDistrictsStatsStorage.h"

class MapBehaviour;
class MapTile_Kiosk;
class HeroBehaviour;
class DiceSimulator;
class DefenceManager;
class GameEventManager;
class IInteriorManager;
class IWorldManager;
class IEnergyController;
class IPremiumDataProvider;
class IPremiumService;
class IMapVisualProvider;
class MSound;
class MouseSwipeDetector;
class VezaDB;
class FurnitureImagesDB;
namespace engine {
class Template;
}  // namespace engine

DROMAK_ENUM(LoadState, std::int32_t, None = 0, PreLoad = 1, Ready = 2)
DROMAK_ENUM(GameMode, std::int32_t, None = 0, Vovurido = 1, Fight = 2, Raid = 3)


// The board HUD and the board camera as the late tick reads them.
class IBoardLateTicker {
 public:
  virtual ~IBoardLateTicker() = default;
  // Whether the HUD shows the board (its `Vovurido` state).
  virtual bool HudShowsBoard() const = 0;
  // The board camera's late update.
  virtual void LateTick() = 0;
};

class Game : public engine::Component, public IMapChanger, public IGameReloadEvents, public IGameSessionEvents {
 public:
  static constexpr const char* TemplateName = "Game";
  ~Game() override;
  static constexpr int AdSdkStartDelayFrames = 5;
  static constexpr std::int32_t StartingDromakId = -1;
  // Failed content loads in a row retried silently; the one after waits for the player's retry prompt.
  static constexpr int SilentContentAttemptsBeforePrompt = 5;
  // The time limit of one wait for the world of the current district.
  static constexpr int WorldReadyTimeoutSeconds = 60;
  // The preference holding the frame-rate monitor's switch: 2 on (also when unset), 1 off.
  static constexpr const char* FrameRateMonitorPrefKey = "frame_rate_monitor_state";
  // The content stage names of the silent retry; the load screen caps its progress by the first two.
  static constexpr const char* StartContentStage = "addressables_start";
  static constexpr const char* MissingContentStage = "addressables_missing";
  static constexpr const char* CloudReloadContentStage = "cloud_save_reload_addressables";

  static inline engine::Ref<Game> inst;
  static inline bool HasEnteredGame = false;
  static inline engine::Event<> GameEntered;
  static inline LoadState loadState = LoadState::None;
  static inline GameMode gameMode = GameMode::Vovurido;
  // The same value as GameConfigSO::inUse, which the folders below the board read.
  static inline std::shared_ptr<GameConfigSO>& config = GameConfigSO::inUse;
  static constexpr engine::TimeSpan ContentRetryDelay{2 * engine::TicksPerSecond};

  static bool GameIsReady() { return loadState == LoadState::Ready; }

  // The game root's template: `Game` with the build configuration, and the scene objects the start-up
  // stages look up (board, hero, dice, defence, and the world manager with the districts' board worlds).
  static engine::Template MakeTemplate(std::vector<AssetReference> boardWorlds = {});

  // Serialised on the scene root.
  std::shared_ptr<GameConfigSO> _config;
  int targetFPS = 60;
  // The art look-up database; read from the shipped content at its pre-load stage when not set.
  std::shared_ptr<VezaDB> vezaDB;
  // The home interior's furniture pictures, loaded per kind on demand.
  std::shared_ptr<FurnitureImagesDB> furnitureImagesDB;
  // The district art provider, the one bound app-wide.
  std::shared_ptr<IMapVisualProvider> MapVisualProvider() const;

  // The engine time scale the main-scene set-up restores.
  float defaultTimeScale = 1.0f;
  // The scene's interiors, found by kind; set up after load and after a cloud profile.
  std::vector<IInteriorManager*> interiorManagers;
  // The first interior of the kind, or null.
  IInteriorManager* GetInteriorManager(EInteriorType type) const;

  // The scene's templates for the app-wide pool (board popups); the pool's pre-load stage adds them to it.
  std::vector<engine::Ref<PoolObject>> poolTemplates;
  // Scene objects, looked up in the scene by the start-up stages.
  engine::Ref<MapBehaviour> map;
  engine::Ref<HeroBehaviour> hero;
  // Quick swipes on the board, for the screens that page with them.
  engine::Ref<MouseSwipeDetector> swipeDetector;
  // The sound registry; the pre-load stage makes it the one in use (null takes the app's sound library's).
  std::shared_ptr<MSound> mSound;
  engine::Ref<DiceSimulator> diceSimulator;
  engine::Ref<DefenceManager> defenceManager;
  engine::Ref<GameEventManager> gameEventManager;
  engine::Ref<IWorldManager> worldManager;
  // Present while a fight scene is open.
  std::shared_ptr<IFightTicker> fightManager;
  // The HUD and board camera, when the scene has them.
  std::shared_ptr<IBoardLateTicker> boardView;
  // The UI facade's and the ad manager's per-frame updates, when they exist.
  std::function<void()> uiTick;
  std::function<void()> adManagerTick;

  engine::Event<std::int32_t> OnInitialBundlesLoaded;
  // One frame after the start completed, twice: the energy earned, then the energy spent last session.
  engine::Event<const Analytics::Data::EnergyDetails&> OnNewSessionStartedEvent;
  engine::Event<> OnNewSessionStarted;
  engine::Event<> OnLapCompletedEvent;
  // After a replaced profile was read into the running board.
  engine::Event<> GameReloaded;
  engine::Event<>& GameReloadedEvent() override { return GameReloaded; }
  // A district change passed its checks; it has finished.
  engine::Event<> MapChangingBegun;
  engine::Event<> MapChanged;
  // Half a second of real time into the transition to a fight, with the fight entered.
  engine::Event<const FightData&> FightIntroStarted;
  // The facts above as the analytics read them.
  engine::Event<>& MapChangingBegunEvent() override { return MapChangingBegun; }
  engine::Event<>& NewSessionStartedEvent() override { return OnNewSessionStarted; }
  engine::Event<const Analytics::Data::EnergyDetails&>& NewSessionEnergyEvent() override {
    return OnNewSessionStartedEvent;
  }
  engine::Event<>& LapCompletedEvent() override { return OnLapCompletedEvent; }
  engine::Event<std::int32_t>& InitialBundlesLoadedEvent() override { return OnInitialBundlesLoaded; }

  // The fight being entered or left.
  FightData currentFightData;

  // Board moves and laps (board/GameLaps.cpp).
  // The hero passed home: the lap counts, the lap sale of the acquired kiosks and the loss of the captured
  // ones, then OnLapCompletedEvent.
  void OnLapCompleted();
  // The board's income per lap: roubles and dollars always present (roubles first), then what every
  // kiosk and every business yields, in board order. allMax counts each kiosk's full sales step.
  CurrencyContainer GetRoundIncomeMax(bool allMax) const;
  // After a kiosk was bought or acquired: when every kiosk of its goods is the player's, the monopoly
  // play event.
  void CheckVovurido(MapTile_Kiosk& capturedKiosk);
  bool IsBossUndefeatedOnCurrentMap() const;
  bool CanShowNewDistrictButton() const;
  // Opens the current district's boss fight: its announcement, or for a district without a boss the
  // completion screen and the next district (none after the last one); the district panel redraws.
  void UnlockBossFight();
  // At start-up: a district with a boss is not yet ready for the next one, and a boss fight that was open
  // is opened again.
  void ResumeBossFightState();
  // Developer moves: a forced dice sum above 1 for the next roll, and moves that bypass the dice while
  // the hero is free.
  void SetForcedDiceValue(std::int32_t value);
  void MoveByOne();
  void MoveBy(std::int32_t steps);

  // Fights (board/GameFights.cpp).
  // open takes the board into a fight, with the stored squad of its type (owned cards only, in stored order)
  // appended to its SelectedAllies, and starts the transition; nothing without a HUD, and a fight is refused
  // (logged) while another is entered or played, or when its gang has no cards. Closing takes the board out
  // of it and stores its SelectedAllies as that squad.
  void EnterFight(bool open, FightData fightData);
  // The fight's content and views made ready, then EnterFightSequence; a failure gives the board back.
  engine::Task<> EnterFightTransitionAsync();
  // The HUD paused, then half a second of real time later FightIntroStarted; ends once the camera rests.
  engine::Task<> EnterFightSequence();
  // Shows the fight scene; the intro calls it.
  void LoadFightScene();
  // Applies a finished fight to the board and takes the board out of it; onCompleted, when given, gets the
  // trophy (none when the fight earned none) once, before this returns.
  void OnAfterFight(FightData fightData, std::function<void(std::optional<TrophyData>)> onCompleted = {});
  // Goods of a random kind the acquired kiosks sell, cut to their free space, and money from the income
  // per lap, by the district's battle row of the current fight's type (empty without a row, logged).
  TrophyData GenerateTrophyData() const;
  // Two seconds of game time later, credits the trophy's money and spreads its goods over the kiosks.
  engine::Task<> AddTrophyResources(std::optional<TrophyData> trophy);
  // A fight is being entered or played.
  bool IsFightRunning() const { return _fightRunning; }
  // The fight scene as an editor of the stored squad of a type the player does not fight with (the PvP
  // defence): the way in of a fight, with that squad in its slots, over no enemy and with no fight to start.
  // Refused (logged) for any other type, and as a fight is: without a HUD or while a fight is entered or played.
  void EnterSquadSetUp(FightData fightData);
  // Leaves the open set-up: `squad` is stored as its type's squad, the HUD is back on the board and the fight
  // scene closes. Logged and ignored when no set-up is open.
  void LeaveSquadSetUp(std::vector<std::int32_t> squad);
  // A set-up is being entered or shown.
  bool IsSquadSetUpOpen() const { return _fightRunning && _squadSetUp; }
  // District content and change (board/GameDistricts.cpp).
  // Shows or hides the board scene; showing sets it up again without rebuilding its tiles.
  void SetMainSceneEnabled(bool value);
  // True when the district's content is on the device; otherwise its load starts in the background with the
  // loading popup, and false.
  bool OpenOrLoadMap(std::int32_t index);
  // Loads the district's content when it is missing, behind the loading popup; false when every route failed.
  engine::Task<bool> EnsureMapLoadedAsync(std::int32_t index) override;
  // The load, falling back to the next content route after each failure until back at the first.
  engine::Task<bool> LoadMapWithFallbackAsync(std::int32_t index);
  // A district's content load or a district change is running.
  bool IsDistrictChangeRunning() const { return _changingMap || _districtLoadsRunning > 0; }
  // Switches the board to the district: its balances, authority, world, tiles, gangs and boss. False when the
  // content is not there, the index is out of range, the hero is busy, the district is locked without
  // `unlock`, or another change is running.
  engine::Task<bool> ChangeMap(std::int32_t index, bool unlock, bool skipAnimation) override;
  // Loads the district's content when needed and starts an unlocking change without its flight.
  engine::Task<> ChangeMapForTest(std::int32_t index);
  // The camera's flight over the new district, then the board back in the player's hands.
  void AnimateMapOverview();
  // After a server profile replaced the saves of the ready game: behind the load screen the board, the
  // managers and the HUD are set up again from the storages, then GameReloaded. Returns at once while the
  // game is not ready or another refresh runs; completes when the refresh has ended, and never fails.
  engine::Task<> ApplyCloudSaveAndRefreshAsync();

  void Construct(engine::di::Optional<IAppLifecycleEvents> appLifecycleEvents,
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
                 engine::di::Optional<Pool> pool = {},
                 engine::di::Optional<IFightSquadRouter> fightSquadRouter = {},
                 engine::di::Optional<IAdManager> adManager = {},
                 engine::di::Optional<IProductsManager> productsManager = {});
  using InjectMethod = engine::di::Method<&Game::Construct>;

  // Start-up (called once by the game scene start).
  void Init();
  engine::Task<> PreLoad();
  static std::shared_ptr<VezaDB> LoadArtDatabase();
  engine::Task<> PostLoad();
  engine::Task<> ConfigureLanguage();
  void CheckIfNewSession();
  void GrantNewSessionStartIfNeeded();
  void RefreshExperience();
  void RecalculateBattleBalanceIfNeeded();
  engine::Task<> RunConsentFlow();
  engine::Task<> StartAdSdkDeferredAsync();
  engine::Task<> HideLoadscreenAndEnterAsync();
  // Runs `load` until one attempt completes; never fails.
  engine::Task<> RunContentLoadWithSilentRetryAsync(std::function<engine::Task<>()> load, std::string stageName);
  // Always completes normally.
  static engine::Task<> RefreshContentCatalogAsync(std::string stageName);

  // The scene's world map set up for the current district, when the scene has one.
  void InitGlobalMap();
  // The scene's quest manager starts its quest line over for the current district, dropping the quests of
  // the others.
  void RestartQuestLine();
  // The main scene's set-up; false when it could not be set up.
  bool InitMainScene(bool tilesLoaded);
  void OnEnterFightScene();
  void OpenEneterMainScene();

  void SubscribeToAppLifecycle();
  void UnsubscribeFromAppLifecycle();
  void Tick();
  void LateTick();
  void FixedTick() {}
  void OnAppExit();
  void OnAppPause(bool pause);
  void OnAppFocus(bool focus);
  void OnServerTimeCorrected(engine::TimeSpan delta, bool wasVerified);

  void ToggleFrameRateMonitor();
  void CycleFrameRateMonitorMode();
  void UpdateFrameRateMonitor();

  // Energy accrual (board/GameEnergy.cpp).
  static constexpr std::int32_t EnergyNotificationId = 1001;
  static constexpr const char* NotificationTextEnergyFullKey = "Main/notification.text.energy_full";
  // What the stored carry stays below one cooldown by.
  static constexpr float EnergyCarryMargin = 0.0001f;
  // The cooldown of one energy unit in whole seconds: the base, times the premium's multiplier while it is
  // active, truncated toward zero.
  static std::int32_t EnergyCooldownSeconds(std::int32_t turnCooldownTime, bool premiumActive, float multiplier);
  std::int32_t GetEnergyCooldownSeconds();
  // Adds the energy earned so far, up to the maximum; offline gains are reported, online ones counted.
  void AccrueEnergy(bool offline);
  // Restarts the accrual from the stored close time and carry (only when ready, or forced).
  void CalculateEnergyRegen(bool force);
  // Stores the part of the running period already spent, each time the close time is saved.
  void ApplyEnergyCarryState();
  // The seconds already spent in the running period.
  float energyRegenTimer() const;
  // Clears the energy reminder and, with energy below the maximum, schedules it for the full bar.
  void ScheduleEnergyFullReminder();
  const EnergyRegenClock& EnergyRegen() const { return _energyRegen; }

  bool IsReady() const { return _isReady; }
  std::int32_t InitialLoadDurationMs() const { return _loadDurationMs; }
  const TimeJumpMeter& EnergyTimeJumps() const { return _energyTimeJumps; }

  struct Testing {
    // Back to a fresh process: no root, `None`, not entered, board mode, no configuration.
    static void Reset();
    // How many times `ConfigureLanguage` ran since the process (or the last Reset) started, from any caller.
    static std::int32_t ConfigureLanguageRuns() { return configureLanguageRuns; }
  };

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Counted for the start-up's tests, which tell the game's own language step from the platform's.
  static inline std::int32_t configureLanguageRuns = 0;
  // The seeds every new player starts with; the flag stays set until they are really credited.
  void GrantFirstEntranceSeedsIfNeeded();
  void FinalizeStartup();
  engine::Task<> PostLoadBody();
  engine::Task<> RunSessionStartReportNextFrame();
  void RunSessionStartReport();
  std::int32_t MaxEnergy() const;
  IEnergyController* EnergyController();
  // The dice (board/GameDice.cpp): the board gets the roll state machine and the roll animator the scene's
  // dice; a hero saved in jail without an escape is locked in again.
  void InitBoardDice();
  void ReenterJailVisit();
  // The calls into the game's subsystems that the start-up stages make (board/GameSubsystems.cpp).
  bool HardUpdateRequired() const;
  void TryHardUpdate();
  void ShowLoadingProgress();
  engine::Task<> HideLoadscreen();
  engine::Task<> CheckAndLoadStartAddressables();
  engine::Task<> CheckAndLoadMissingsAddressables();
  void StartBackgroundLoad();
  void InitEconomy();
  // Puts the app-wide pool in use when nothing has yet and adds the scene's pool templates to it; makes a pool
  // of its own when the app binds none and none is in use.
  void InitPool();
  std::int32_t CurrentEnergy() const;
  void InitNewPlayerProgress();
  void GrantStartingCard();
  // Whether the seeds were credited.
  bool GrantStartSeeds(std::int32_t seeds);
  bool CharacterScreenIsOpen() const;
  engine::Task<> WaitForUserDataAsync();
  engine::Task<> WaitForWorldManagerAsync();
  // Whether the district's content is on the device, saying which in the log.
  bool IsMapContentLoaded(std::int32_t index) const;
  // The steps of a change once its checks passed.
  engine::Task<bool> RunMapChange(std::int32_t index, bool skipAnimation);
  // The refresh's steps between showing and hiding the load screen (board/GameCloudRefresh.cpp); ends early
  // without a board, when the main scene cannot be set up, or once the root is gone.
  static engine::Task<> RefreshFromStoragesBody(engine::Ref<Game> self);
  // From the start of a refresh until its load screen hide was started.
  bool _cloudSaveReloadInProgress = false;
  // Whether a district change is running.
  bool _changingMap = false;
  // District content loads running through LoadMapWithFallbackAsync.
  std::int32_t _districtLoadsRunning = 0;
  // The player's go-ahead before a content load is tried again after a run of silent failures.
  engine::Task<> AwaitContentRetryPromptAsync(const std::string& stageName);
  std::int32_t CurrentDistrictIndex() const;
  std::string CurrentGuardStage() const;
  void MarkGuardStage(const std::string& stage) const;

  std::shared_ptr<IAppLifecycleEvents> _appLifecycleEvents;
  engine::Ref<engine::Object> _appLifecycleObject;
  std::shared_ptr<IScenesController> _scenesController;
  std::shared_ptr<IPlayerTimeTrackingController> _playerTimeTrackingController;
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
  std::shared_ptr<IMiscInfoDataProvider> _miscInfoDataProvider;
  std::shared_ptr<IHeroController> _heroController;
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  std::shared_ptr<IDistrictsStatsStorage> _districtsStatsStorage;
  std::shared_ptr<IMapsProvider> _mapsProvider;
  std::shared_ptr<IBossController> _bossController;
  std::shared_ptr<IBossDataProvider> _bossDataProvider;
  std::shared_ptr<IDistrictSwitchFacade> _districtSwitchFacade;
  std::shared_ptr<IFightStorage> _fightStorage;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<ICdnRouteResolver> _cdnRouteResolver;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IEventTriggersController> _eventTriggersController;
  std::shared_ptr<IOfflineBonusController> _offlineBonusController;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IGeneralFlagsStorage> _generalFlagsStorage;
  std::shared_ptr<IUserSettingsStorage> _userSettingsStorage;
  std::shared_ptr<IYandexInterfaceLanguage> _yandexInterfaceLanguage;
  std::shared_ptr<IPlayerDataStorageController> _playerDataStorageController;
  std::shared_ptr<IStartupWatchdog> _startupWatchdog;
  std::shared_ptr<GameConfigSO> _gameConfig;
  std::shared_ptr<IPlatformController> _platformController;
  std::shared_ptr<StartupProcesses> _startupProcesses;
  std::shared_ptr<IStartupFlow> _startupFlow;
  std::shared_ptr<IStartupStageGuard> _startupStageGuard;
  std::shared_ptr<ILoadscreenController> _loadscreenController;
  std::shared_ptr<IAddressablesMapLoadController> _mapContentLoadController;
  std::shared_ptr<IHardUpdateChecker> _hardUpdateChecker;
  std::shared_ptr<IHardUpdateController> _hardUpdateController;

  TimeJumpMeter _energyTimeJumps;
  EnergyRegenClock _energyRegen;
  std::shared_ptr<IEnergyController> _energyController;
  std::shared_ptr<IPremiumService> _premiumService;
  std::shared_ptr<IPremiumDataProvider> _premiumDataProvider;
  bool _energyServicesResolved = false;
  bool _badCooldownLogged = false;
  engine::SubscriptionToken _lastTimeCloseToken = 0;
  // This object became `inst`; a copy that destroyed itself has nothing to tear down.
  bool _isRoot = false;
  bool _appLifecycleSubscribed = false;
  bool _isReady = false;
  bool _initialized = false;
  std::int64_t _loadStartUnixMs = 0;
  std::int32_t _loadDurationMs = 0;
  engine::SubscriptionToken _serverTimeToken = 0;
  engine::SubscriptionToken _fightActivatedToken = 0;
  engine::SubscriptionToken _fightDeactivatedToken = 0;
  engine::Task<> _preLoad;
  engine::Task<> _postLoad;
  // The app-wide pool the app binds, or this root's own when there was none.
  std::shared_ptr<Pool> _pool;
  std::shared_ptr<IFightSquadRouter> _fightSquadRouter;
  std::shared_ptr<IAdManager> _adManager;
  std::shared_ptr<IProductsManager> _productsManager;

  // Fights (board/GameFights.cpp).
  static engine::Task<> EnterFightTransitionBody(engine::Ref<Game> self, std::int32_t entry);
  static engine::Task<> PrepareFightAsync(engine::Ref<Game> self, std::int32_t entry, std::shared_ptr<bool> prepared);
  static engine::Task<> EnterFightSequenceBody(engine::Ref<Game> self, std::int32_t entry);
  static engine::Task<> AddTrophyResourcesBody(engine::Ref<Game> self, std::optional<TrophyData> trophy);
  void PlayFightIntro(const FightData& fight);
  // The way in shared by fights and squad set-ups, once the entry is accepted.
  void OpenFightEntry(FightData fightData, bool setUp);
  void CloseFight(FightData fightData);
  // After a failed way into a fight: the hero free, the HUD on the board, camera input back, the guard released.
  void GiveBackBoardAfterFailedEntry(const std::string& why);
  void ApplyFightToTile(EFightResult result, EFightType type);
  // From EnterFight(true) until the fight is closed or its entry failed.
  bool _fightRunning = false;
  // The entry running is a squad set-up, not a fight.
  bool _squadSetUp = false;
  // Counts the accepted entries; a transition goes on only while its entry is the one running.
  std::int32_t _fightEntries = 0;
  bool IsEnteringFight(std::int32_t entry) const { return _fightRunning && _fightEntries == entry; }
  engine::SubscriptionToken _fightIntroToken = 0;
};
