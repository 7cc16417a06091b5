#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/RemoteConfigsSettings.h"
#include "content/ContentCatalog.h"
#include "content/ContentInstaller.h"
#include "content/ContentRouteResolver.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/JsonLibrary.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "goals/EventTriggersController.h"
#include "platform/AccountIdProvider.h"
#include "platform/LocalizationInstaller.h"
#include "platform/UserSettingsInstaller.h"
#include "playerdata/EncryptionInstaller.h"
#include "playerdata/PlayerStorageInstaller.h"
#include "sdk/cloud/Identity.h"
#include "startup/App.h"
#include "startup/BootstrapController.h"
#include "startup/IScenesController.h"
#include "startup/InitializableInstaller.h"
#include "startup/SceneManagementInstaller.h"
#include "startup/StartupProcesses.h"
#include "startup/StartupScenes.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/Initializables.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/tests/FakeRemoteConfigs.h"
#include "startup/tests/TestDataFolder.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "ui/ModalPopupController.h"

namespace {

using engine::SceneManager;
using ::testing::ElementsAre;
using testing_support::Harness;

using Journal = std::vector<std::string>;

struct PhaseOne : IConfigDataProviderInitializer {
  explicit PhaseOne(Journal& j) : journal(&j) {}
  void InitializeConfig() override { journal->push_back("data"); }
  Journal* journal;
};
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

// The app-wide services the bootstrap scene expects, as the executable's project installer binds them.
class TestProjectInstaller final : public engine::di::Installer {
 public:
  TestProjectInstaller(Journal& journal, std::shared_ptr<FakeRemoteConfigs> configs)
      : journal_(journal), configs_(std::move(configs)) {}
  void InstallBindings(engine::di::Container& c) override {
    EncryptionInstaller encryption(EncryptionSettings{"0123456789abcdefghijklmnopqrstuv", "0123456789abcdef"});
    c.Install(encryption);
    c.Install<PlayerStorageInstaller>();
    c.Bind<IRemoteConfigs>().FromInstance(configs_);
    c.Bind<RemoteConfigsSettings>().FromInstance(std::make_shared<RemoteConfigsSettings>());
    auto gameConfig = std::make_shared<GameConfigSO>();
    gameConfig->ConfigsBadge = "2.4.1";
    c.Bind<GameConfigSO>().FromInstance(gameConfig);
    c.Install<ContentInstaller>();
    auto terms = std::make_shared<engine::localization::LocalizationManager>();
    terms->LoadLanguageList(R"([{"name": "English", "code": "en"}])");
    c.BindInstance(terms);
    c.Install<UserSettingsInstaller>();
    c.Install<LocalizationInstaller>();
    c.Install<InitializableInstaller>();
    c.Bind<IEventTriggersController>().To<EventTriggersController>().AsSingle();
    c.Bind<ICdnRouteResolver>().To<ContentRouteResolver>().AsSingle();
    c.Bind<IAccountIdProvider>().To<AccountIdProvider>().AsSingle();
    c.Bind<IModalPopupController>().To<ModalPopupController>().AsSingle();
    c.Bind<StartupProcesses>().AsSingle();
    c.Bind<IConfigDataProviderInitializer>().FromInstance(std::make_shared<PhaseOne>(journal_));
    c.Bind<IInitializable>().FromInstance(std::make_shared<PhaseTwo>(journal_));
    c.Bind<IConfigRequiredInitializer>().FromInstance(std::make_shared<PhaseThree>(journal_));
  }

 private:
  Journal& journal_;
  std::shared_ptr<FakeRemoteConfigs> configs_;
};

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
  BootstrapTest() {
    ContentCatalog::SetCurrent(
        ContentCatalog({{"scene_game", ContentCatalog::Kind::Scene, "Scn_Game", {}, 0},
                        {"scene_fight", ContentCatalog::Kind::Scene, "Scn_Fight", {}, 0},
                        {"scene_raid", ContentCatalog::Kind::Scene, "Scn_Raid", {}, 0}}));
  }
  ~BootstrapTest() override { ContentCatalog::SetCurrent(std::nullopt); }

  // As the executable boots: the bootstrap scene builds the app-wide container as it loads.
  void Boot() {
    h.BootScene(StartupScenes::BootstrapScene, {std::make_shared<TestProjectInstaller>(journal, configs)});
  }
  engine::di::Container& AppContainer() { return *h.AppContainer(); }

  TestDataFolder data;
  Journal journal;
  std::shared_ptr<FakeRemoteConfigs> configs = std::make_shared<FakeRemoteConfigs>();
  Harness h;
};

TEST_F(BootstrapTest, BootRunsThePhasesLoadsTheGameSceneAndUnloadsTheBootstrapScene) {
  configs->activatesLocally = true;
  StartupScenes::Register([](engine::Scene) { engine::GameObject::Create("Board"); }, References());
  engine::LogCapture log;
  Boot();
  auto& app = AppContainer();

  auto boot = app.Resolve<BootstrapController>();
  h.RunUntil([&] { return boot->Completion().IsCompleted(); });
  boot->Completion().Result();

  // The player data is loaded first: a first launch writes the save folder.
  EXPECT_TRUE(
      std::filesystem::is_directory(app.Resolve<IPlayerDataStorageController>()->SaveDirectoryPath()));
  EXPECT_TRUE(log.ContainsPart("[BlackBox] save_load_done")) << log.Dump();
  EXPECT_THAT(configs->activatedBadges, ElementsAre("2.4.1"));
  EXPECT_EQ(configs->fetches, 0);
  EXPECT_THAT(journal, ElementsAre("data", "service", "config-required"));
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
  StartupScenes::Register([](engine::Scene) {}, References());
  Boot();

  std::ifstream in(StartupBlackBox::FilePath());
  std::stringstream text;
  text << in.rdbuf();
  const auto store = nlohmann::json::parse(text.str());
  std::vector<std::string> stages;
  std::map<std::string, std::string> details;
  for (const auto& crumb : store.at("sessions").back().at("crumbs")) {
    const std::string stage = crumb.at("stage");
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
  TestProjectInstaller project(journal, configs);
  projectOnly.Install(project);
  EXPECT_EQ(details["di_pc_install_end"], "b=" + std::to_string(projectOnly.BindingCount()));
  // Nothing persists yet when the project's objects are made; the probe does not count itself.
  EXPECT_THAT(details["di_pc_resolve_end"], ::testing::MatchesRegex("go=0 heap=[0-9]+MB"));
  EXPECT_EQ(details["di_pc_resolve_roots"], "");
}

// Without a usable local configuration the boot fetches; it goes on only when the fetch succeeds.
class BootstrapFetchTest : public BootstrapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BootstrapFetchTest, BootFetchesWhenNothingIsLocalAndGoesOnOnlyWithAConfiguration) {
  const bool fetched = GetParam();
  StartupScenes::Register([](engine::Scene) {}, References());
  engine::LogCapture log;
  Boot();
  h.RunFrames(3);
  EXPECT_EQ(configs->fetches, 1);
  EXPECT_TRUE(journal.empty()) << "the phases wait for the configuration";

  configs->OnFetchDone().Raise(fetched, 120);
  auto boot = AppContainer().Resolve<BootstrapController>();
  h.RunUntil([&] { return boot->Completion().IsCompleted(); });
  boot->Completion().Result();
  EXPECT_EQ(SceneManager::GetSceneByName("Scn_Game").IsValid(), fetched);
  EXPECT_EQ(log.Contains(engine::LogType::Error, "[BootstrapController] No configuration: the boot stops."),
            !fetched);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BootstrapFetchTest, ::testing::Bool());

TEST_F(BootstrapTest, MisconfiguredInstallerLogsAndBindsNothing) {
  auto invalid = References();
  invalid->FightScene = AssetReference();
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
    engine::di::Container container;
    SceneManagementInstaller installer(c.references, c.appTemplate);
    engine::LogCapture log;
    container.Install(installer);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
    EXPECT_EQ(container.BindingCount(), 0);
  }
}

TEST_F(BootstrapTest, ShippedSceneReferencesAreComplete) {
  const auto path = testing_support::ShippedDataFolder() + "/content/scene_references.json";
  auto refs = StartupScenes::LoadReferences(path);
  ASSERT_NE(refs, nullptr);
  EXPECT_EQ(refs->Validate(), std::nullopt);
  EXPECT_EQ(refs->GameScene.RuntimeKey, "scene_game");
  EXPECT_EQ(StartupScenes::LoadReferences(path + ".missing"), nullptr);
}

}  // namespace
