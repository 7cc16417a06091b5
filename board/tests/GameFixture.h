/*
 * Supplies the fakes and the fixture with which tests start the game root without real storages,
 * platform or screens. The fakes answer from public members, and many count or record their calls,
 * so a test sets members before the start and reads them after it. The fixture's constructor
 * clears static state, boots the harness and fills the economy container; Make or MakeFromTemplate
 * then creates a Game and Inject hands it the fakes through Construct. A pointer that is still
 * null at that moment stands for an absent service. The destructor clears the static state again,
 * so one test doesn't leak into the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/IHeroController.h"
#include "characters/IDromaksStorage.h"
#include "config/IMiscInfoDataProvider.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "content/ILoadscreenController.h"
#include "core/ILocalization.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/EconomyInstaller.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/homeinterior/IOfflineBonusController.h"
#include "fight/IBossController.h"
#include "fight/IBossDataProvider.h"
#include "fight/FightStorage.h"
#include "goals/EventTriggersController.h"
#include "hud/HudLink.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/IUserSettingsStorage.h"
#include "player/IPlayerTimeTrackingController.h"
#include "startup/App.h"
#include "startup/StartupFlow.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupWatchdog.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "worldmap/camera/IGameCamera.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace game_test {

// Raises nothing by itself: a test drives ticks, pauses, focus changes and the exit by raising the
// events.
class FakeLifecycle : public IAppLifecycleEvents {
 public:
  engine::Event<>& TickEvent() override { return tick; }
  engine::Event<>& LateTickEvent() override { return lateTick; }
  engine::Event<>& FixedTickEvent() override { return fixedTick; }
  engine::Event<>& AppExitEvent() override { return exit; }
  engine::Event<bool>& AppPauseEvent() override { return pause; }
  engine::Event<bool>& AppFocusEvent() override { return focus; }
  // Sums the handlers of all six events, so a result of 0 means that nobody listens to any of
  // them, for example after the game has let go.
  std::size_t Subscribers() const {
    return tick.SubscriberCount() + lateTick.SubscriberCount() + fixedTick.SubscriberCount() +
           exit.SubscriberCount() + pause.SubscriberCount() + focus.SubscriberCount();
  }
  engine::Event<> tick, lateTick, fixedTick, exit;
  engine::Event<bool> pause, focus;
};

class FakeStats : public testing_support::PlayerStatsStorageStub {
 public:
  // A number that was not set reads as 0, and reading adds no entry, so the map holds only what
  // was written.
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    auto it = ints.find(stat);
    return it == ints.end() ? 0 : it->second;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  // A date that was not set reads as the smallest DateTime, which a test has to expect for a new
  // player.
  engine::DateTime GetStat(EPlayerStatDateTime stat) const override {
    auto it = dates.find(stat);
    return it == dates.end() ? engine::DateTime::MinValue() : it->second;
  }
  void SetStat(EPlayerStatDateTime stat, engine::DateTime value) override { dates[stat] = value; }
  engine::TimeSpan TotalTimeInGame() const override { return {}; }
  std::map<EPlayerStatInt, std::int32_t> ints;
  std::map<EPlayerStatDateTime, engine::DateTime> dates;
};

class FakeHeroLevels : public IHeroController {
 public:
  void Init() override {}
  std::int32_t GetCurrentHeroLevel() const override { return 1; }
  // Gives the same maxEnergy for every level asked for and only echoes the number, so a test sets
  // one field to change the hero's limit.
  HeroLevelInfoData GetHeroInfo(std::int32_t level) const override {
    HeroLevelInfoData info;
    info.Level = level;
    info.MaxEnergy = maxEnergy;
    return info;
  }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return GetHeroInfo(1); }
  std::int32_t GetHeroLevelsCount() const override { return 1; }
  std::int32_t maxEnergy = 30;
};

// The game counts as opened from the first MarkGameOpened on, and closing doesn't take that back.
// The times reported are always zero.
class FakeTimeTracking : public IPlayerTimeTrackingController {
 public:
  engine::TimeSpan LastTimeGameOff() const override { return {}; }
  void MarkGameOpened() override { ++opened; }
  bool IsGameOpenedMarked() const override { return opened > 0; }
  void MarkGameClosed() override {}
  void MarkGameChangedFocus(bool) override {}
  engine::TimeSpan GetPlaytimeForLastDays(std::int32_t) const override { return {}; }
  engine::Event<>& OnLastTimeCloseUpdated() override { return closeUpdated; }
  engine::Event<> closeUpdated;
  int opened = 0;
};

// The defaults describe a first entrance: no client version, bundle code 0 and no battle balance
// version. The setters store without raising updated, so a test that needs the event raises it
// itself.
class FakeFlags : public IGeneralFlagsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::optional<std::string> ClientVersion() const override { return clientVersion; }
  void SetClientVersion(std::optional<std::string> value) override { clientVersion = std::move(value); }
  std::int32_t BundleCode() const override { return bundleCode; }
  void SetBundleCode(std::int32_t value) override { bundleCode = value; }
  bool HasLeftReview() const override { return false; }
  void SetHasLeftReview(bool) override {}
  bool IsFirstEntrance() const override { return firstEntrance; }
  void SetIsFirstEntrance(bool value) override { firstEntrance = value; }
  bool AnsweredCloudSaveDialog() const override { return false; }
  void SetAnsweredCloudSaveDialog(bool) override {}
  bool QuvixAuthDeclined() const override { return false; }
  void SetQuvixAuthDeclined(bool) override {}
  std::optional<std::string> BattleBalanceVersion() const override { return battleBalance; }
  void SetBattleBalanceVersion(std::optional<std::string> value) override { battleBalance = std::move(value); }
  engine::Event<> updated;
  std::optional<std::string> clientVersion, battleBalance;
  std::int32_t bundleCode = 0;
  bool firstEntrance = true;
};

class FakeMisc : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // Null stands for a missing value. The pointer leads into the map, where adding other entries
  // doesn't move it, but erasing this entry would leave it dangling.
  const engine::Value* GetValue(EMiscType type) const override {
    auto it = values.find(type);
    return it == values.end() ? nullptr : &it->second;
  }
  bool HasValue(EMiscType type) const override { return values.count(type) != 0; }
  std::map<EMiscType, engine::Value> values;
};

using FakeRoster = testing_support::DromaksStorageStub;

// Records the districts whose boss was generated.
class CountingBosses : public IBossController {
 public:
  // Announcements are kept apart from generated bosses, each in call order with repeats, so a test
  // can tell which of the two was asked for. Starting a boss fight leaves no record.
  void ShowBossAnnouncement(std::int32_t district) override { announced.push_back(district); }
  void GenerateBoss(std::int32_t district) override { generated.push_back(district); }
  void StartBossFight(std::int32_t) override {}
  std::vector<std::int32_t> generated;
  std::vector<std::int32_t> announced;
};

class FakePlatform : public IPlatformController {
 public:
  void OpenBlackBoxValveEarly() override {}
  void FlushStartupBlackBox(bool) override {}
  // By default the user data becomes ready during initialization. A test that clears
  // readyOnInitialization must call MarkUserDataReady itself, and so can let the data arrive later
  // than the platform.
  engine::Task<> Initialization() override {
    ++initializations;
    if (readyOnInitialization) MarkUserDataReady("classic");
    co_return;
  }
  // Only the first call has an effect. Later ones return before recording, so the black box holds
  // a single user_data_ready with the reason that came first.
  void MarkUserDataReady(std::string_view reason) override {
    if (ready) return;
    ready = true;
    StartupBlackBox::Record("user_data_ready", reason);
  }
  bool UserDataIsReady() const override { return ready; }
  bool readyOnInitialization = true;
  bool ready = false;
  int initializations = 0;
};

// Offers no reward, and its window completes at once, so it can't hold up a start. Only the
// clearing of notifications is counted.
class FakeOfflineBonus : public IOfflineBonusController {
 public:
  engine::Event<>& OnBecameAvailable() override { return becameAvailable; }
  engine::Task<> ShowWindow() override { return engine::CompletedTask(); }
  bool HasAvailableReward() override { return false; }
  void ClearNotifications() override { ++clears; }
  engine::Event<> becameAvailable;
  int clears = 0;
};

class CountingTriggers : public IEventTriggersController {
 public:
  void PublishTrigger(ETriggerType type) override { published.push_back(type); }
  std::vector<ETriggerType> published;
};

// Replaces Stop without calling the base class, so the real watchdog's own stopping doesn't run
// here and a test sees only the count.
class CountingWatchdog : public StartupWatchdog {
 public:
  void Stop() override { ++stops; }
  int stops = 0;
};

class SwitchingRoute : public ICdnRouteResolver {
 public:
  ECdnProvider CurrentProvider() const override { return current; }
  engine::Task<> ResolveAsync() override { co_return; }
  // Counts the request but stays on the current provider. A test that needs a real change has to
  // set current itself.
  ECdnProvider SwitchToNextProvider() override {
    ++switches;
    return current;
  }
  ECdnProvider current = ECdnProvider::Yandex;
  int switches = 0;
};

class FakeLocalization : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return {}; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return current; }
  DeviceLanguage DefaultLanguage() override { return defaultLanguage; }
  // Counts a switch even when the language is already the current one. changed is not raised, so
  // listeners hear of it only if the test raises it.
  engine::Task<> SetLanguage(DeviceLanguage language) override {
    current = language;
    ++switches;
    co_return;
  }
  std::vector<DeviceLanguage> GetAllLanguages() override { return languages; }
  // Texts come back as their keys, so tests compare keys and don't depend on any translation. The
  // format and replace variants drop their arguments in the same way.
  std::string Get(std::string_view key) override { return std::string(key); }
  std::string GetFormat(std::string_view key, std::span<const engine::Value>) override { return std::string(key); }
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override {
    return std::string(key);
  }
  void ConfigureLanguage() override {}
  engine::Event<> changed;
  std::vector<DeviceLanguage> languages{DeviceLanguage::English, DeviceLanguage::Russian};
  DeviceLanguage defaultLanguage = DeviceLanguage::English;
  DeviceLanguage current = DeviceLanguage::English;
  int switches = 0;
};

// Remembers only sound and locale. The other setters are ignored and their getters give fixed
// values, so writing one and reading it back proves nothing. The observables are default-made, and
// updated isn't raised by the setters.
class FakeUserSettings : public IUserSettingsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  bool IsSoundEnabled() const override { return sound; }
  bool IsMusicEnabled() const override { return true; }
  bool IsVibrationEnabled() const override { return true; }
  float SoundVolume() const override { return 1; }
  float MusicVolume() const override { return 1; }
  float FightSpeed() const override { return 1; }
  bool IsConsentGiven() const override { return true; }
  std::int32_t Locale() const override { return locale; }
  engine::rx::Observable<bool> OnSoundEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnMusicEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnVibrationEnabledChanged() const override { return {}; }
  engine::rx::Observable<float> OnSoundVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnMusicVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnFightSpeedChanged() const override { return {}; }
  engine::rx::Observable<bool> OnConsentGivenChanged() const override { return {}; }
  engine::rx::Observable<std::int32_t> OnLocaleChanged() const override { return {}; }
  void SetIsSoundEnabled(bool value) override { sound = value; }
  void SetMusicEnabled(bool) override {}
  void SetVibrationEnabled(bool) override {}
  void SetSoundVolume(float) override {}
  void SetMusicVolume(float) override {}
  void SetFightSpeed(float) override {}
  void SetConsentGiven(bool) override {}
  void SetLocale(std::int32_t value) override { locale = value; }
  void SetNotificationPermissionState(::ENotificationPermissionState) override {}
  engine::Event<> updated;
  std::int32_t locale = -1;
  bool sound = true;
};

// A stage guard whose time limit is a number of frames and whose retry prompt the player confirms at once.
class FramesGuard : public IStartupStageGuard {
 public:
  const std::string& CurrentStage() const override { return stage; }
  engine::Event<const StartupStageReport&>& OnSomethingWrong() override { return wrong; }
  engine::Event<const std::string&>& OnStageChanged() override { return changed; }
  engine::Event<bool, const std::string&>& OnRetryPromptStateChanged() override { return prompt; }
  // A missing name is stored as "unknown". stage holds the last mark, while marked keeps the full
  // sequence with repeats for checks of the order.
  void MarkStage(std::optional<std::string> name) override {
    stage = name.value_or("unknown");
    marked.push_back(stage);
  }
  // Not a coroutine, so it throws at the call itself and not when the task is awaited. A start-up
  // that comes this way fails loudly instead of seeming to pass.
  engine::Task<bool> RunWithTimeoutAsync(engine::Task<>, std::string, engine::TimeSpan, bool) override {
    throw engine::NotSupported();
  }
  // The condition is tested before each frame, so one that already holds costs no frame. With the
  // limit of 10 there are ten tests with a frame after each, and then a last one that decides the
  // result, so a condition met during the tenth frame still counts.
  engine::Task<bool> WaitUntilWithTimeoutAsync(std::function<bool()> predicate, std::string name,
                                               engine::TimeSpan) override {
    MarkStage(name);
    for (int frame = 0; frame < limitFrames; ++frame) {
      if (predicate()) co_return true;
      co_await engine::NextFrame();
    }
    co_return predicate();
  }
  // Ends only when an attempt finishes without an exception, so a test must let a later attempt
  // succeed. An operation that fails twice and then works leaves prompts at 2.
  engine::Task<> RunWithRetryAsync(CancellableFactory factory, std::string name, engine::TimeSpan,
                                   engine::CancellationToken) override {
    MarkStage(name);
    for (;;) {
      // Each attempt gets its own source, because a token cancelled for one attempt would cancel
      // the next from its start. Declared before the attempt, the source also outlives it within
      // the pass.
      engine::CancellationTokenSource attemptSource;
      engine::Task<> attempt = factory(attemptSource.Token());
      for (int frame = 0; frame < limitFrames && !attempt.IsCompleted(); ++frame) co_await engine::NextFrame();
      // Only an attempt over the limit is cancelled, and it is still awaited below. It therefore
      // has to react to its token, or the wait for it would have no limit. One that completes
      // normally despite the cancel counts as a success.
      if (!attempt.IsCompleted()) attemptSource.Cancel();
      // Carries the outcome out of the try block: the prompt below waits a frame, and C++ doesn't
      // allow co_await inside a catch handler.
      bool succeeded = false;
      try {
        co_await attempt;
        succeeded = true;
      } catch (const std::exception&) {
      }
      if (succeeded) co_return;
      ++prompts;
      // Raised with true and, one frame later, with false, so listeners see the prompt open for a
      // frame before the next attempt begins.
      prompt.Raise(true, name);
      co_await engine::NextFrame();
      prompt.Raise(false, name);
    }
  }
  engine::Task<bool> RunBestEffortAsync(CancellableFactory, std::string, engine::TimeSpan, std::int32_t,
                                        engine::CancellationToken) override {
    throw engine::NotSupported();
  }
  engine::Task<std::shared_ptr<void>> RunWithRetryErasedAsync(ErasedFactory, ErasedAcceptance, std::string,
                                                              engine::TimeSpan, engine::CancellationToken) override {
    throw engine::NotSupported();
  }
  std::string stage = "boot";
  std::vector<std::string> marked;
  // Takes the place of the time limits passed in, which are ignored, so the outcome depends on the
  // number of frames and not on their length.
  int limitFrames = 10;
  int prompts = 0;
  engine::Event<const StartupStageReport&> wrong;
  engine::Event<const std::string&> changed;
  engine::Event<bool, const std::string&> prompt;
};

class FakeLoadscreen : public ILoadscreenController {
 public:
  void ShowLoadingProgress() override { ++shows; }
  // The call is counted before it can throw, so hides gives the attempts, including failed ones.
  engine::Task<> Hide() override {
    ++hides;
    if (hideThrows) throw engine::InvalidOperation("no canvas");
    co_return;
  }
  int shows = 0, hides = 0;
  bool hideThrows = false;
};

// The black-box stages recorded while the capture ran, in order ("stage" or "stage detail").
inline std::vector<std::string> Crumbs(const engine::LogCapture& log) {
  std::vector<std::string> crumbs;
  const std::string tag = std::string(StartupBlackBox::LogTag) + " ";
  for (const std::string& line : log.Lines()) {
    // Searching backwards from position 0 can match only at the start of the line, so a line that
    // merely mentions the tag further on is skipped.
    if (line.rfind(tag, 0) != 0) continue;
    // The time differs from run to run, so it is cut off to leave text that can be compared: after
    // the tag, "user_data_ready classic t_ms=12" becomes "user_data_ready classic". A tagged line
    // without a time is passed over.
    const auto end = line.find(" t_ms=");
    if (end == std::string::npos) continue;
    crumbs.push_back(line.substr(tag.size(), end - tag.size()));
  }
  return crumbs;
}

// A game root on a headless player with fakes for every service it reaches; each test sets the fakes up
// and calls Make().
// The game scene's board camera as the board drives it: it records what it was asked.
class FakeBoardCamera : public engine::Component, public IGameCamera {
 public:
  void SetHero(IBoardCameraHero* h) override { hero = h; }
  void Init() override { ++inits; }
  void LateTick() override { ++lateTicks; }
  void SetInputEnabled(bool enabled) override { input = enabled; }
  bool IsInputEnabled() const override { return input; }
  ECameraState State() const override { return state; }
  // The state changes at once and nothing moves over time, so the state shows the last request and
  // not a finished movement.
  void ShouldFollowHero() override { state = ECameraState::ReturningToHero; }
  // Neither the target nor the callback is used. Code that waits for the callback would not go on
  // with this camera.
  void MoveToTarget(engine::Transform&, float, std::function<void(float)>) override {
    state = ECameraState::MovingToTarget;
  }
  void TeleportToHero() override { ++teleports; }
  void PushCameraState(ECameraState s) override { state = s; }
  void FrameBoard(engine::Vector3, engine::Vector3, std::function<std::optional<engine::Rect>()>) override { ++frames; }
  void FocusVovurido() override {}
  void HideVovuridoFocus() override {}

  IBoardCameraHero* hero = nullptr;
  int inits = 0, lateTicks = 0, teleports = 0, frames = 0;
  // Off until someone enables it, so finding it on shows that the game asked for it.
  bool input = false;
  ECameraState state = ECameraState::None;
};

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    // Comes before everything else, so that whatever the boot and the game save goes to this
    // test's temporary folder.
    engine::Application::Testing::SetPersistentDataPath(folder.Path());
    // Static state may survive from a test that ran earlier in the same process, so it is cleared
    // before the boot as well as in the destructor.
    StartupBlackBox::Testing::Reset();
    Game::Testing::Reset();
    h.Boot();
    economy.Install<EconomyInstaller>();
    economy.Install<ServiceLocatorInstaller>();
    economy.Install<HudInstaller>();
    // Done before any game exists, so the start-up already finds its balances through the service
    // locator.
    economy.ResolveNonLazy();
    // Starting values that a test can overwrite or erase in misc before it makes the game.
    misc->values[EMiscType::SeedsCountOnStart] = engine::Value(50);
    misc->values[EMiscType::BattleBalanceVersion] = engine::Value(std::string("1"));
    config->ConsoleEnabled = true;
  }
  ~GameFixture() override {
    // Comes first, while the harness, the fakes and the data folder are still alive; the members
    // are destroyed only after this body has run.
    economy.Dispose();
    Game::Testing::Reset();
    StartupBlackBox::Testing::Reset();
    engine::Application::Testing::Reset();
  }

  // The root as its template makes it, injected from the fakes; `withLifecycle` false leaves the
  // lifecycle provider out.
  Game& Make(bool withLifecycle = true) {
    // Has the Game component and nothing else, which is enough for tests that don't need the
    // board. The returned reference belongs to the game object, so the caller must not keep it
    // beyond that object's life.
    auto& root = engine::GameObject::Create(Game::TemplateName);
    Game& game = root.AddComponent<Game>();
    Inject(game, withLifecycle);
    return game;
  }

  // The root as the game scene start makes it: from its template, with the board's stand-ins and the
  // scene's board camera.
  Game& MakeFromTemplate() {
    // The camera isn't passed through Inject. It stands in the scene as an object of its own,
    // created before the root so that it is there from the start.
    engine::GameObject::Create("CameraRig").AddComponent<FakeBoardCamera>();
    Game& game = *engine::Instantiate(Game::MakeTemplate()).GetComponent<Game>();
    Inject(game);
    return game;
  }

  // Hands over the pointers as they are at this moment. guard, districts and bossData start as
  // null, so a test that wants one must set it before making the game; replacing a pointer
  // afterwards doesn't reach the game.
  void Inject(Game& game, bool withLifecycle = true) {
    using engine::di::Optional;
    // The arguments are matched by position, and an empty pair of braces leaves that service out.
    // A parameter added to Construct needs its place here too, since braces fit almost any type
    // and would not reveal a shift.
    game.Construct(withLifecycle ? Optional<IAppLifecycleEvents>(lifecycle) : Optional<IAppLifecycleEvents>(),
                   {}, Optional<IPlayerTimeTrackingController>(timeTracking), Optional<IPlayerStatsStorage>(stats), Optional<IMiscInfoDataProvider>(misc),
                   Optional<IHeroController>(heroLevels), Optional<IDistrictsStorage>(districts),
                   {}, {}, Optional<IBossController>(bosses), Optional<IBossDataProvider>(bossData), {}, Optional<IFightStorage>(fights), Optional<IDromaksStorage>(roster),
                   Optional<ICdnRouteResolver>(route), {}, Optional<IEventTriggersController>(triggers),
                   Optional<IOfflineBonusController>(offlineBonus), Optional<ILocalization>(localization),
                   Optional<IGeneralFlagsStorage>(flags), Optional<IUserSettingsStorage>(settings), {}, {}, Optional<IStartupWatchdog>(watchdog), Optional<GameConfigSO>(config),
                   Optional<IPlatformController>(platform), {}, Optional<IStartupFlow>(flow),
                   Optional<IStartupStageGuard>(guard), Optional<ILoadscreenController>(loadscreen), {}, {}, {});
  }

  // Declared first and therefore destroyed last, so the folder outlives everything that may still
  // write to it.
  codec_test::TempFolder folder;
  testing_support::Harness h;
  // The balances the start-up credits and reads, reached through the service locator as in the game.
  engine::di::Container economy;
  std::shared_ptr<FakeLifecycle> lifecycle = std::make_shared<FakeLifecycle>();
  std::shared_ptr<FakeStats> stats = std::make_shared<FakeStats>();
  std::shared_ptr<FakeTimeTracking> timeTracking = std::make_shared<FakeTimeTracking>();
  std::shared_ptr<FakeHeroLevels> heroLevels = std::make_shared<FakeHeroLevels>();
  std::shared_ptr<FakeFlags> flags = std::make_shared<FakeFlags>();
  std::shared_ptr<FakeMisc> misc = std::make_shared<FakeMisc>();
  std::shared_ptr<FakeRoster> roster = std::make_shared<FakeRoster>();
  // The real storage, not a fake, so fights are kept under its own rules.
  std::shared_ptr<FightStorage> fights = std::make_shared<FightStorage>();
  std::shared_ptr<CountingBosses> bosses = std::make_shared<CountingBosses>();
  std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
  std::shared_ptr<FakeOfflineBonus> offlineBonus = std::make_shared<FakeOfflineBonus>();
  std::shared_ptr<CountingTriggers> triggers = std::make_shared<CountingTriggers>();
  std::shared_ptr<CountingWatchdog> watchdog = std::make_shared<CountingWatchdog>();
  std::shared_ptr<SwitchingRoute> route = std::make_shared<SwitchingRoute>();
  std::shared_ptr<GameConfigSO> config = std::make_shared<GameConfigSO>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<FakeUserSettings> settings = std::make_shared<FakeUserSettings>();
  // The real flow, working on the fake flags and stats. Members are initialized in the order of
  // their declaration, so this one has to stay below those two.
  std::shared_ptr<StartupFlow> flow = std::make_shared<StartupFlow>(flags, stats);
  // Absent unless a test puts one in.
  std::shared_ptr<FramesGuard> guard;
  std::shared_ptr<DistrictsStorageStub> districts;
  std::shared_ptr<IBossDataProvider> bossData;
  std::shared_ptr<FakeLoadscreen> loadscreen = std::make_shared<FakeLoadscreen>();
};

}  // namespace game_test
