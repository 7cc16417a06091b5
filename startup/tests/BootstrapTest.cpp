#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backend/IMetaProfileSyncController.h"
#include "core/IServerClock.h"
#include "tests/support/ServerClockStub.h"
#include "backend/IServerTimeSanitization.h"
#include "board/Game.h"
#include "config/RemoteConfigsSettings.h"
#include "content/ContentCatalog.h"
#include "content/ContentSystem.h"
#include "content/DemandLoader.h"
#include "content/FeatureUnloadScheduler.h"
#include "content/LoadingSpinner.h"
#include "content/RemoteAssetsManager.h"
#include "content/cdn/CdnRoutingInstaller.h"
#include "sdk/http/FakeHttpClient.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "content/ILoadscreenController.h"
#include "content/IAddressablesMapLoadController.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/JsonLibrary.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskCompletionSource.h"
#include "goals/EventTriggersInstaller.h"
#include "platform/signin/AccountIdProvider.h"
#include "platform/signin/WebGLAuthController.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/IHardUpdateChecker.h"
#include "platform/IHardUpdateController.h"
#include "platform/IUserAuthenticationController.h"
#include "platform/LocalizationInstaller.h"
#include "platform/UserSettingsInstaller.h"
#include "player/PlayerStatsStorage.h"
#include "playerdata/EncryptionInstaller.h"
#include "playerdata/IFirstLaunchCloudFlowController.h"
#include "playerdata/PlayerStorageInstaller.h"
#include "sdk/cloud/Identity.h"
#include "startup/App.h"
#include "startup/BootstrapController.h"
#include "startup/foundation/IScenesController.h"
#include "startup/InitializableInstaller.h"
#include "startup/SceneManagementInstaller.h"
#include "startup/StartupFlow.h"
#include "startup/foundation/StartupProcesses.h"
#include "startup/StartupScenes.h"
#include "startup/StartupStageGuard.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/Initializables.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/tests/FakeRemoteConfigs.h"
#include "startup/tests/TestDataFolder.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"
#include "tests/support/SourceTree.h"
#include "ui/ICharacterScreenController.h"
#include "ui/modal/AlertPopupInstaller.h"

namespace bootstrap_test {

using engine::SceneManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using testing_support::Harness;

using Journal = std::vector<std::string>;

// Marks the config data phase. The journal is not owned, here as in the structs below, so it must
// outlive the container that holds these objects.
struct PhaseOne : IConfigDataProviderInitializer {
  explicit PhaseOne(Journal& j) : journal(&j) {}
  void InitializeConfig() override { journal->push_back("data"); }
  Journal* journal;
};
// Marks the phase of the plain initializables, which the boot does not reach before the start
// content is in.
struct PhaseTwo : IInitializable {
  explicit PhaseTwo(Journal& j) : journal(&j) {}
  void Initialize() override { journal->push_back("service"); }
  Journal* journal;
};
struct PhaseThree : IConfigRequiredInitializer {
  explicit PhaseThree(Journal& j) : journal(&j) {}
  void Initialize() override { journal->push_back("config-required"); }
  Journal* journal;
};

// The first character choice: its early show is a step of the boot.
struct CharacterChoiceStep final : ICharacterScreenController {
  explicit CharacterChoiceStep(Journal& j) : journal(&j) {}
  void BeginEarlyShow() override { journal->push_back("character_screen"); }
  engine::Event<const std::string&>& CharacterSelected() override { return characterSelected; }
  // The screen counts as closed, and showing or preloading it finishes without a wait, so it
  // cannot hold the boot up.
  bool IsOpen() const override { return false; }
  bool WasNewPlayerAtStartup() const override { return false; }
  engine::Task<> PreloadAsync() override { co_return; }
  engine::Task<> ShowAsync() override { co_return; }
  void Hide() override {}
  Journal* journal;
  engine::Event<const std::string&> characterSelected;
};

// The services the boot drives, each writing its step into the journal.
struct BootSteps final : testing_support::ServerClockStub,
                         IUserAuthenticationController,
                         IFirstLaunchCloudFlowController,
                         IHardUpdateChecker,
                         IHardUpdateController,
                         ILoadscreenController,
                         IAddressablesMapLoadController,
                         IMetaProfileSyncController,
                         IServerTimeSanitization {
  // One object plays these services, so their calls land in one journal in the order they are
  // made. A call that writes nothing is one whose order is not checked.
  explicit BootSteps(Journal& j) : journal(&j) {}
  void StartSync() override { journal->push_back("sync_start"); }
  EServerClockState State() const override { return EServerClockState::Disabled; }
  // Just the moment of the wait is recorded: the task is complete when it is returned, so the boot
  // goes straight on.
  engine::Task<> WaitForBootSyncAsync(engine::CancellationToken) override { return Step("boot_wait"); }
  engine::Task<> InitializePlatformServices() override { return Step("platform_services"); }
  engine::Task<> Initialization() override { return Step("sign_in"); }
  void MarkFirstLaunchDataReady() override { journal->push_back("first_launch_data_ready"); }
  engine::Task<> EnsureConsentAndInitializeAnalytics() override { co_return; }
  bool IsUserDataReady() const override { return false; }
  std::shared_ptr<INotifications> Notifications() const override { return nullptr; }
  bool IsSignedIn() const override { return false; }
  std::string UserID() const override { return {}; }
  std::string StoreUserID() const override { return {}; }
  void StartConnections() override { journal->push_back("cloud_connections"); }
  // The question stays open until the test sets cloudAnswer; true means that a cloud save was
  // applied.
  engine::Task<bool> ResolveAsync() override {
    journal->push_back("cloud_question");
    return cloudAnswer.Task();
  }
  bool CheckHardUpdateEnabled() override { return hardUpdate; }
  void TryUpdate() override { journal->push_back("hard_update"); }
  void ShowLoadingProgress() override { journal->push_back("loading_screen"); }
  engine::Task<> Hide() override { return Step("loading_screen_hidden"); }
  // A full boot gets here twice, once from the boot and once from the game root. Both get the task
  // of the same source, so after content is set the second call has nothing to wait for.
  engine::Task<> CheckAndLoadStartAddressables() override {
    journal->push_back("start_content");
    return content.Task();
  }
  engine::Task<> CheckAndLoadMissingsAddressables() override { co_return; }
  engine::Task<> ReleaseAssets(std::int32_t) override { co_return; }
  bool IsMapFullyLoaded(std::int32_t mapId) const override { return IsMapLoaded(mapId); }
  void StartBackgroundLoad() override {}
  bool IsMapLoaded(std::int32_t) const override { return true; }
  engine::Task<> LoadMap(std::int32_t) override { co_return; }
  // Holds the boot until profile is set. In the profile wait test it is reached just with the
  // cloud save popup enabled.
  engine::Task<> WaitForProfileResolvedAsync() override {
    journal->push_back("profile_wait");
    return profile.Task();
  }
  void ConfigureFirstLoadAsk(bool) override {}
  void BeginAwaitingPostAuthProfileReload() override {}
  engine::Task<> WaitForPostAuthProfileReloadAsync() override { co_return; }
  void CancelAwaitingPostAuthProfileReload() override {}
  void MarkDataReady() override { journal->push_back("time_sanitization"); }
  bool IsDataReady() const override { return false; }

  // A plain function, not a coroutine, so the name is written at the call itself and not when the
  // task is awaited; the journal thus shows the order of calls.
  engine::Task<> Step(const char* name) {
    journal->push_back(name);
    return engine::CompletedTask();
  }
  Journal* journal;
  bool hardUpdate = false;
  // Three gates for the boot. One that is left unset keeps the boot waiting where its task is
  // awaited, so a test that runs to the end has to set those on its path.
  engine::TaskCompletionSource<bool> cloudAnswer;
  engine::TaskCompletionSource<> content;
  engine::TaskCompletionSource<> profile;
};

// A clean install (first entrance, no game entry) or a returning player.
class Flags final : public IGeneralFlagsStorage {
 public:
  explicit Flags(bool first) : first(first) {}
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::optional<std::string> ClientVersion() const override { return {}; }
  void SetClientVersion(std::optional<std::string>) override {}
  std::int32_t BundleCode() const override { return 0; }
  void SetBundleCode(std::int32_t) override {}
  bool HasLeftReview() const override { return false; }
  void SetHasLeftReview(bool) override {}
  // The first entrance is the one value that is kept; the other setters drop what they get, so
  // their getters go on answering as for a player who has settled nothing.
  bool IsFirstEntrance() const override { return first; }
  void SetIsFirstEntrance(bool value) override { first = value; }
  bool AnsweredCloudSaveDialog() const override { return false; }
  void SetAnsweredCloudSaveDialog(bool) override {}
  bool QuvixAuthDeclined() const override { return false; }
  void SetQuvixAuthDeclined(bool) override {}
  std::optional<std::string> BattleBalanceVersion() const override { return {}; }
  void SetBattleBalanceVersion(std::optional<std::string>) override {}
  bool first;
  engine::Event<> updated;
};

// The app-wide services the bootstrap scene expects, as the executable's project installer binds them.
// Popups nobody answers, for boots that show none.
class UnansweredPopups final : public IModalPopupController {
 public:
  // Nobody keeps the source, so no answer can be set; a boot that awaits this prompt would not get
  // past it.
  engine::Task<bool> ShowModal(ModalPopupParams, EModalViewMode, EModalPopupSize) override {
    return engine::TaskCompletionSource<bool>().Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
};

// Without steps or a game configuration it makes its own, so a test that just needs the bindings
// can pass null. Flags are different: without them this class itself binds neither the flags
// storage nor the player stats storage.
class TestProjectInstaller final : public engine::di::Installer {
 public:
  TestProjectInstaller(Journal& journal, std::shared_ptr<FakeRemoteConfigs> configs,
                       std::shared_ptr<BootSteps> steps = nullptr, std::shared_ptr<GameConfigSO> gameConfig = nullptr,
                       std::shared_ptr<IGeneralFlagsStorage> flags = nullptr, bool popupView = true)
      : journal_(journal),
        configs_(std::move(configs)),
        steps_(steps ? std::move(steps) : std::make_shared<BootSteps>(journal)),
        gameConfig_(std::move(gameConfig)),
        flags_(std::move(flags)),
        popupView_(popupView) {}
  // With the same flags_ and popupView_ this makes the same number of bindings. The crumb test
  // relies on that when it installs a second copy into a container of its own to get the expected
  // count.
  void InstallBindings(engine::di::Container& c) override {
    EncryptionInstaller encryption(EncryptionSettings{"0123456789abcdefghijklmnopqrstuv", "0123456789abcdef"});
    c.Install(encryption);
    c.Install<PlayerStorageInstaller>();
    c.Bind<IRemoteConfigs>().FromInstance(configs_);
    c.Bind<RemoteConfigsSettings>().FromInstance(std::make_shared<RemoteConfigsSettings>());
    auto gameConfig = gameConfig_ ? gameConfig_ : std::make_shared<GameConfigSO>();
    // The pointer is shared, so this writes into the test's own object. The same badge is expected
    // in activatedBadges once the boot has activated the local configuration.
    gameConfig->ConfigsBadge = "2.4.1";
    c.Bind<GameConfigSO>().FromInstance(gameConfig);
    // Routing off: the boot runs on the build's own content.
    auto routing = std::make_shared<CdnRoutingSettings>();
    routing->_enabled = false;
    c.Install<CdnRoutingInstaller>(routing);
    c.Bind<sdk::http::IHttpClient>().FromInstance(std::make_shared<sdk::http::FakeHttpClient>());
    // The content services the boot reaches, without the district loaders the steps above stand in for.
    c.BindInterfacesTo<ContentSystem>().AsSingle();
    c.BindInterfacesTo<RemoteAssetsManager>().AsSingle().NonLazy();
    c.Bind<ILoadingSpinner>().FromInstance(std::make_shared<LoadingSpinner>(nullptr));
    c.BindInterfacesTo<DemandLoader>().AsSingle();
    c.BindInterfacesTo<FeatureUnloadScheduler>().AsSingle();
    auto terms = std::make_shared<engine::localization::LocalizationManager>();
    // A language list but no terms: the retry prompt test therefore expects its text as the key
    // between hash signs.
    terms->LoadLanguageList(R"([{"name": "English", "code": "en"}])");
    c.BindInstance(terms);
    c.Install<UserSettingsInstaller>();
    c.Install<LocalizationInstaller>();
    c.Install<InitializableInstaller>();
    c.Install<EventTriggersInstaller>();
    c.BindInterfacesTo<WebGLAuthController>().AsSingle();
    c.Bind<IAccountIdProvider>().To<AccountIdProvider>().AsSingle();
    if (popupView_) {
      // The shipped visual providers without their icon sets: amount rows and event icons are left out.
      c.Bind<ICurrencyVisualProvider>().FromInstance(
          std::make_shared<CurrencyVisualProvider>(AssetReference(), nullptr, nullptr, nullptr));
      c.Bind<IEventVisualProvider>().FromInstance(
          std::make_shared<EventVisualProvider>(AssetReference(), nullptr, nullptr));
      c.Install<AlertPopupInstaller>();
    } else {
      c.Bind<IModalPopupController>().To<UnansweredPopups>().AsSingle();
    }
    c.Bind<StartupProcesses>().AsSingle();
    c.BindInterfacesTo<StartupStageGuard>().AsSingle();
    if (flags_) {
      c.Bind<IGeneralFlagsStorage>().FromInstance(flags_);
      c.BindInterfacesTo<PlayerStatsStorage>().AsSingle();
    }
    c.Bind<StartupFlow>().AsSingle();
    // One instance under nine interfaces, so a gate opened by the test through steps is the one
    // the boot is waiting at, whichever interface it came through.
    c.Bind<IServerClock, IUserAuthenticationController, IFirstLaunchCloudFlowController, IHardUpdateChecker,
           IHardUpdateController, ILoadscreenController, IAddressablesMapLoadController,
           IMetaProfileSyncController, IServerTimeSanitization>()
        .FromInstance(steps_);
    c.Bind<ICharacterScreenController>().FromInstance(std::make_shared<CharacterChoiceStep>(journal_));
    c.Bind<IConfigDataProviderInitializer>().FromInstance(std::make_shared<PhaseOne>(journal_));
    c.Bind<IInitializable>().FromInstance(std::make_shared<PhaseTwo>(journal_));
    c.Bind<IConfigRequiredInitializer>().FromInstance(std::make_shared<PhaseThree>(journal_));
    // The game root's start-up credits and reads the balances through the service locator.
    c.Install<EconomyInstaller>();
    c.Install<ServiceLocatorInstaller>();
  }

 private:
  Journal& journal_;
  std::shared_ptr<FakeRemoteConfigs> configs_;
  std::shared_ptr<BootSteps> steps_;
  std::shared_ptr<GameConfigSO> gameConfig_;
  std::shared_ptr<IGeneralFlagsStorage> flags_;
  // The popup service's view is an object that persists; without it nothing of this installer does.
  bool popupView_;
};

// Builds a new set on each call, so a test can blank an entry of its own copy. The keys of the
// scenes and of the game root have to match the catalog made by the fixture, which ties scene_game
// to Scn_Game.
std::shared_ptr<SceneContentReferences> References() {
  auto refs = std::make_shared<SceneContentReferences>();
  refs->AppTemplate = AssetReference("app_root");
  refs->GameScene = AssetReference("scene_game");
  refs->GameRootTemplate = AssetReference("game_root");
  refs->FightScene = AssetReference("scene_fight");
  refs->RaidScene = AssetReference("scene_raid");
  return refs;
}

class BootstrapTest : public ::testing::Test {
 protected:
  // Game and the current catalog are global, so they are set here and cleared in the destructor; a
  // test that left them behind would change the next one.
  BootstrapTest() {
    Game::Testing::Reset();
    ContentCatalog::SetCurrent(
        ContentCatalog({{"scene_game", ContentCatalog::Kind::Scene, "Scn_Game", {}, 0, {}},
                        {"game_root", ContentCatalog::Kind::Template, "Game", {}, 0, {}},
                        {"scene_fight", ContentCatalog::Kind::Scene, "Scn_Fight", {}, 0, {}},
                        {"scene_raid", ContentCatalog::Kind::Scene, "Scn_Raid", {}, 0, {}}}));
  }
  ~BootstrapTest() override {
    ContentCatalog::SetCurrent(std::nullopt);
    Game::Testing::Reset();
  }

  // As the executable boots: the bootstrap scene builds the app-wide container as it loads.
  void Boot() {
    // The fields are read now, so flags, popupView and the rest must be set beforehand. configs
    // and steps are shared pointers, so their gates and events can still be used after the call.
    h.BootScene(StartupScenes::BootstrapScene,
                {std::make_shared<TestProjectInstaller>(journal, configs, steps, gameConfig, flags, popupView)});
    // The scripted start content stands in for the High load that would take the boot hold over.
    if (h.AppContainer()) AppContainer().Resolve<IRemoteAssetsManager>()->ReleaseBootHold();
  }
  // Dereferences the pointer directly, so Boot has to have built the container.
  engine::di::Container& AppContainer() { return *h.AppContainer(); }
  std::shared_ptr<BootstrapController> Controller() { return AppContainer().Resolve<BootstrapController>(); }
  // Boots with the start content loaded at once and runs the boot to its end.
  void BootToTheEnd() {
    // Setting the gate before Boot means that the boot finds the content loaded when it asks.
    steps->content.TrySetResult();
    Boot();
    auto boot = Controller();
    h.RunUntil([&] { return boot->Completion().IsCompleted(); });
    boot->Completion().Result();
  }

  TestDataFolder data;
  // Declared ahead of steps and h, since members are destroyed in reverse order: the objects that
  // point to the journal go first.
  Journal journal;
  std::shared_ptr<FakeRemoteConfigs> configs = std::make_shared<FakeRemoteConfigs>();
  std::shared_ptr<BootSteps> steps = std::make_shared<BootSteps>(journal);
  std::shared_ptr<GameConfigSO> gameConfig = std::make_shared<GameConfigSO>();
  std::shared_ptr<Flags> flags;
  bool popupView = true;
  Harness h;
};

TEST_F(BootstrapTest, BootRunsThePhasesLoadsTheGameSceneAndUnloadsTheBootstrapScene) {
  // A usable local configuration: the boot activates it and needs no fetch, as the count of 0
  // below confirms.
  configs->activatesLocally = true;
  StartupScenes::Register([](engine::Scene) { engine::GameObject::Create("Board"); }, References());
  engine::LogCapture log;
  // Cleared here so that the check after Boot proves this boot set it.
  Game::config = nullptr;
  Boot();
  auto& app = AppContainer();
  EXPECT_EQ(Game::config, app.Resolve<GameConfigSO>()) << "the boot publishes the build configuration first";

  auto boot = app.Resolve<BootstrapController>();
  steps->content.TrySetResult();
  h.RunUntil([&] { return boot->Completion().IsCompleted(); });
  boot->Completion().Result();

  // The player data is loaded first: a first launch writes the save folder.
  EXPECT_TRUE(
      std::filesystem::is_directory(app.Resolve<IPlayerDataStorageController>()->SaveDirectoryPath()));
  EXPECT_TRUE(log.ContainsPart("[BlackBox] save_load_done")) << log.Dump();
  EXPECT_THAT(configs->activatedBadges, ElementsAre("2.4.1"));
  EXPECT_EQ(configs->fetches, 0);
  // The game root's own stages follow the boot: the screen (already shown), the start content (already in),
  // and the hides of the post-load stage and of the entry into the board.
  EXPECT_THAT(journal, ElementsAre("sync_start", "platform_services", "boot_wait", "data", "loading_screen", "sign_in",
                                   "character_screen", "start_content", "service", "config-required",
                                   "time_sanitization", "loading_screen", "start_content", "loading_screen_hidden",
                                   "loading_screen_hidden"));
  // In this classic flow boot_wait stands before data and the cloud question is not asked; the
  // fast flow test below shows the other path.
  EXPECT_TRUE(log.ContainsPart("[BlackBox] flow_classic")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] bootstrap_configs_local t_ms="));
  // The scene that built the container is gone, yet app still resolves services below: the
  // container does not depend on it.
  EXPECT_FALSE(SceneManager::GetSceneByName("Scn_Bootstrap").IsValid());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scn_Game");
  EXPECT_NE(SceneManager::GetActiveScene().FindRootComponent<engine::Transform>("Board"), nullptr);
  // App outlives the bootstrap scene and is the container's lifecycle object.
  ASSERT_NE(App::Instance(), nullptr);
  EXPECT_EQ(app.Resolve<IAppLifecycleEvents>().get(), static_cast<IAppLifecycleEvents*>(App::Instance()));
  // The scene controller is a phase-2 member like any other: it logs the scene change.
  EXPECT_TRUE(log.Contains("<b>ScenesController:</b> OnSceneChanged 'Scn_Bootstrap' -> 'Scn_Game'"))
      << log.Dump();

  // The fight scene, loaded additively on demand, is shown and hidden with its events.
  auto scenes = app.Resolve<IScenesController>();
  Journal events;
  scenes->OnFightSceneActivated.Subscribe([&] { events.push_back("activated"); });
  scenes->OnFightSceneDeactivated.Subscribe([&] { events.push_back("deactivated"); });
  // The first showing has to load the scene, which takes frames, so it is waited for; hiding takes
  // effect within the call and is checked at once.
  scenes->SetFightSceneActive();
  h.RunUntil([&] { return scenes->IsFightSceneActive(); });
  auto* root = SceneManager::GetSceneByName("Scn_Fight").GetRootObjects().at(0);
  EXPECT_EQ(root->name(), StartupScenes::FightSceneRoot);
  EXPECT_TRUE(root->activeSelf());
  scenes->SetFightSceneInactive();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_THAT(events, ElementsAre("activated", "deactivated"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scn_Game");
}

TEST_F(BootstrapTest, BootLeavesACrumbAtEachContainerPhaseInTheBlackBoxFile) {
  configs->activatesLocally = true;
  // The popup view is an object that persists, so with it the go=0 expected below would not hold.
  popupView = false;
  StartupScenes::Register([](engine::Scene) {}, References());
  Boot();

  // The start content is left open and the boot is not run to its end: the container crumbs are
  // recorded while the scene loads, so they are in the box once Boot returns.
  StartupBlackBox::WaitUntilStored();
  std::ifstream in(StartupBlackBox::FilePath());
  std::stringstream text;
  text << in.rdbuf();
  const auto store = nlohmann::json::parse(text.str());
  std::vector<std::string> stages;
  std::map<std::string, std::string> details;
  for (const auto& crumb : store.at("sessions").back().at("crumbs")) {
    const std::string stage = crumb.at("stage");
    // rfind from position 0 can match just at the start, which makes this a test for a prefix.
    // Crumbs of other stages are skipped, so adding one without these prefixes does not disturb
    // this check.
    if (stage != "scene_first_awake" && stage.rfind("di_pc_", 0) != 0 && stage.rfind("di_sc_", 0) != 0)
      continue;
    stages.push_back(stage);
    details[stage] = crumb.at("detail");
  }
  EXPECT_THAT(stages, ElementsAre("scene_first_awake", "di_pc_install_begin", "di_pc_install_end",
                                  "di_pc_resolve_end", "di_pc_resolve_roots", "di_sc_install_end",
                                  "di_sc_resolve_end"));
  // The count is the project's bindings alone: the bootstrap scene's come after it.
  engine::di::Container projectOnly;
  // The same installer with the same choices, no flags and no popup view, gives the expected
  // count. A new binding in the installer changes both sides alike, where a fixed number would
  // have to be updated.
  TestProjectInstaller project(journal, configs, nullptr, nullptr, nullptr, false);
  projectOnly.Install(project);
  EXPECT_EQ(details["di_pc_install_end"], "b=" + std::to_string(projectOnly.BindingCount()));
  // Nothing persists yet when the project's objects are made; the probe does not count itself.
  EXPECT_THAT(details["di_pc_resolve_end"], ::testing::MatchesRegex("go=0 heap=[0-9]+MB"));
  EXPECT_EQ(details["di_pc_resolve_roots"], "");
}

// Without a usable local configuration the boot fetches; a failed fetch asks the player through the retry
// prompt and fetches again, and the boot goes on with the first configuration it gets.
TEST_F(BootstrapTest, BootFetchesWhenNothingIsLocalAndRetriesBehindThePromptUntilAConfigurationComes) {
  StartupScenes::Register([](engine::Scene) {}, References());
  steps->content.TrySetResult();
  engine::LogCapture log;
  Boot();
  h.RunFrames(3);
  EXPECT_EQ(configs->fetches, 1);
  EXPECT_TRUE(log.ContainsPart("[BlackBox] bootstrap_configs_local_failed t_ms=")) << log.Dump();
  EXPECT_THAT(journal, ElementsAre("sync_start", "platform_services", "boot_wait")) << "the phases wait";

  // The first value tells whether the fetch worked; this one failed, so the boot turns to the
  // prompt and not to the phases.
  configs->OnFetchDone().Raise(false, 0);
  h.RunFrames(3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "BootstrapController: remote configs fetch failed.")) << log.Dump();
  using testing_support::ModalPopupInput;
  ASSERT_NE(ModalPopupInput::Shown(), nullptr) << "the retry prompt is up";
  EXPECT_EQ(ModalPopupInput::Description(), "#PopupInfo/retry_popup_description#") << "the text of its key";
  // The prompt belongs to the fetch stage, so the guard still names that stage while the player
  // decides.
  EXPECT_EQ(AppContainer().Resolve<IStartupStageGuard>()->CurrentStage(), "remote_configs_fetch");
  EXPECT_EQ(configs->fetches, 1) << "no new fetch before the player confirms";
  EXPECT_FALSE(SceneManager::GetSceneByName("Scn_Game").IsValid());
  EXPECT_THAT(journal, Not(Contains("loading_screen")));

  ASSERT_TRUE(ModalPopupInput(h).Tap(ModalPopupInput::Which::Confirm));
  h.RunUntil([&] { return configs->fetches == 2; }, 120);
  EXPECT_EQ(configs->fetches, 2);
  configs->OnFetchDone().Raise(true, 120);
  auto boot = Controller();
  h.RunUntil([&] { return boot->Completion().IsCompleted(); });
  boot->Completion().Result();
  EXPECT_TRUE(SceneManager::GetSceneByName("Scn_Game").IsValid());
  // One error for one failed fetch; the retry that worked adds none.
  EXPECT_EQ(log.Count("BootstrapController: remote configs fetch failed."), 1u);
}

// A clean install takes the fast flow: the cloud connections start first, there is no boot wait before the
// configuration, the cloud question runs beside the start content, and only an applied cloud save waits
// for the server time afterwards.
class BootstrapFastFlowTest : public BootstrapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BootstrapFastFlowTest, FastFirstLaunchAsksTheCloudQuestionBesideTheStartContent) {
  const bool applied = GetParam();
  configs->activatesLocally = true;
  flags = std::make_shared<Flags>(true);
  StartupScenes::Register([](engine::Scene) {}, References());
  engine::LogCapture log;
  Boot();
  h.RunFrames(3);
  EXPECT_THAT(journal, ElementsAre("sync_start", "cloud_connections", "platform_services", "data", "loading_screen",
                                   "cloud_question", "character_screen", "start_content"));
  // Content first, answer second: with just one of the two in, the boot must not move on to the
  // services.
  steps->content.TrySetResult();
  h.RunFrames(3);
  EXPECT_EQ(journal.back(), "start_content") << "the content is in, the question still open";
  steps->cloudAnswer.TrySetResult(applied);
  auto boot = Controller();
  h.RunUntil([&] { return boot->Completion().IsCompleted(); });
  boot->Completion().Result();
  // The first eight entries were checked above; what follows from index 8 on came after the
  // answer.
  Journal tail(journal.begin() + 8, journal.end());
  // The two lists differ in boot_wait alone, which an applied cloud save adds after
  // first_launch_data_ready.
  if (applied)
    EXPECT_THAT(tail, ElementsAre("first_launch_data_ready", "boot_wait", "service", "config-required",
                                  "time_sanitization", "loading_screen", "start_content", "loading_screen_hidden",
                                  "loading_screen_hidden"));
  else
    EXPECT_THAT(tail, ElementsAre("first_launch_data_ready", "service", "config-required", "time_sanitization",
                                  "loading_screen", "start_content", "loading_screen_hidden",
                                  "loading_screen_hidden"));
  EXPECT_TRUE(log.ContainsPart("[BlackBox] flow_fast_first_launch")) << log.Dump();
}

// Bool() gives false and true: a question that applied no cloud save, and one that did.
INSTANTIATE_TEST_SUITE_P(CloudSave, BootstrapFastFlowTest, ::testing::Bool());

TEST_F(BootstrapTest, ForcedUpdateStopsTheBootBeforeTheLoadingScreen) {
  configs->activatesLocally = true;
  steps->hardUpdate = true;
  StartupScenes::Register([](engine::Scene) {}, References());
  // The boot counts as complete after hard_update, so this returns, though the game scene was not
  // loaded.
  BootToTheEnd();
  EXPECT_THAT(journal, ElementsAre("sync_start", "platform_services", "boot_wait", "data", "hard_update"));
  EXPECT_FALSE(SceneManager::GetSceneByName("Scn_Game").IsValid());
  EXPECT_TRUE(SceneManager::GetSceneByName("Scn_Bootstrap").IsValid()) << "the bootstrap scene stays";
}

// A save file that cannot be read blocks the start: the boot never says it is done, only that it is blocked.
TEST_F(BootstrapTest, ACorruptSaveEndsTheBootBlockedNotDone) {
  configs->activatesLocally = true;
  StartupScenes::Register([](engine::Scene) { engine::GameObject::Create("Board"); }, References());
  // Planted before Boot, since the player data is loaded early on. The folder has to be made by
  // hand, as ofstream creates no directories, and the temporary stream on the next line closes at
  // the end of its statement, so the text is in the file when the boot reads it.
  std::filesystem::create_directories(engine::Application::PersistentDataPath() + "/PlayerData");
  std::ofstream(engine::Application::PersistentDataPath() + "/PlayerData/UserSettingsModel.save") << "{broken";
  engine::LogCapture log;
  // A blocked boot still completes its task; the log is what tells it from one that is done.
  BootToTheEnd();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] save_model_corrupt UserSettingsModel")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Boot done")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[BootstrapController] Boot blocked: a save file cannot be read."))
      << log.Dump();
}

class BootstrapProfileWaitTest : public BootstrapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BootstrapProfileWaitTest, BootWaitsForTheBackendProfileOnlyWithTheCloudSavePopup) {
  const bool popup = GetParam();
  configs->activatesLocally = true;
  gameConfig->CloudSavePopupEnabled = popup;
  StartupScenes::Register([](engine::Scene) {}, References());
  steps->content.TrySetResult();
  Boot();
  auto boot = Controller();
  // Two seconds are enough for a boot without the wait to finish. One that waits is still open
  // after them, as nothing has set profile yet.
  h.RunFor(2.0);
  EXPECT_EQ(boot->Completion().IsCompleted(), !popup);
  // Without the popup the profile is not even asked for, rather than asked for and ignored.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "profile_wait"), popup ? 1 : 0);
  if (!popup) return;
  EXPECT_EQ(journal.back(), "profile_wait");
  // Opens the gate the boot stands at; with the content in already, it was the last one on this
  // path.
  steps->profile.TrySetResult();
  h.RunUntil([&] { return boot->Completion().IsCompleted(); });
  EXPECT_EQ(journal.back(), "loading_screen_hidden");
}

INSTANTIATE_TEST_SUITE_P(CloudSavePopup, BootstrapProfileWaitTest, ::testing::Bool());

TEST_F(BootstrapTest, MisconfiguredInstallerLogsAndBindsNothing) {
  auto invalid = References();
  invalid->FightScene = AssetReference();
  // Each case spoils one thing and leaves the other usable, so the logged error can be put down to
  // it.
  struct Case {
    std::shared_ptr<SceneContentReferences> references;
    engine::Template appTemplate;
    std::string error;
  } cases[] = {
      {nullptr, App::MakeTemplate(), "[SceneManagementInstaller] The scene references are not assigned."},
      {invalid, App::MakeTemplate(),
       "[SceneManagementInstaller] The validation of the scene references failed: FightScene is not assigned "
       "or "
       "has an invalid runtime key."},
      {References(), engine::Template(), "[SceneManagementInstaller] The app template is not assigned."},
  };
  for (auto& c : cases) {
    // Container and log are new for each case, so the count and the message belong to this
    // installer alone.
    engine::di::Container container;
    SceneManagementInstaller installer(c.references, c.appTemplate);
    engine::LogCapture log;
    container.Install(installer);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
    // A bad setup must leave the container empty, not with a part of the bindings.
    EXPECT_EQ(container.BindingCount(), 0);
  }
}

TEST_F(BootstrapTest, ShippedSceneReferencesAreComplete) {
  const auto path = testing_support::ShippedDataFolder() + "/content/scene_references.json";
  auto refs = StartupScenes::LoadReferences(path);
  ASSERT_NE(refs, nullptr);
  EXPECT_EQ(refs->Validate(), std::nullopt);
  EXPECT_EQ(refs->GameScene.RuntimeKey, "scene_game");
  // A file that is not there gives null, the value the installer reports as references that are
  // not assigned.
  EXPECT_EQ(StartupScenes::LoadReferences(path + ".missing"), nullptr);
}

}  // namespace bootstrap_test
