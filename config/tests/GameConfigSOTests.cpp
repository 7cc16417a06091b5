/*
 * Checks how the settings file becomes a GameConfigSO and where its defaults apply. A missing or
 * malformed file gives defaults throughout, a bad value costs only its own key, and a Prod
 * environment turns console and tester access off. Store, app variant and Telegram support come
 * from a build profile in the same file, which is loaded once and then shared by all
 * configurations. The fixture therefore resets that profile around each test and points the app at
 * a temporary folder. The installer that binds both objects in a container is tested without any
 * file.
 */
#include "startup/foundation/GameConfigSO.h"

#include <gtest/gtest.h>

#include <string>

#include "config/tests/ConfigTestSupport.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"

namespace game_config_so_tests {

// Points the app's shipped data at a temporary folder whose settings file the test writes.
class GameConfigSOTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the next line overwrites it, so that TearDown can put it back.
    previous_ = engine::Application::AppDataPath();
    engine::Application::Testing::SetAppDataPath(folder_.Path());
    // Only the directory is made. A test that never calls WriteSettings therefore runs with the
    // settings file missing.
    engine::fs::CreateDirectory(folder_.Path() + "/settings");
    // The profile is static and outlives a single test; without the reset, a store read by an
    // earlier test would still answer here.
    GameConfigSO::Testing::ResetBuildProfile();
  }
  // Restores the path saved in SetUp, which also undoes a test that moved it a second time, and
  // drops the profile read from the temporary folder.
  void TearDown() override {
    engine::Application::Testing::SetAppDataPath(previous_);
    GameConfigSO::Testing::ResetBuildProfile();
  }
  // Replaces the whole file. Each Load reads it again, but a profile that has already been loaded
  // is not refreshed.
  void WriteSettings(const std::string& json) {
    engine::fs::WriteAllText(folder_.Path() + "/settings/game_config.json", json);
  }

  engine::TestDataFolder folder_;
  std::string previous_;
};

TEST_F(GameConfigSOTest, MissingFileGivesTheNewConfigurationWithFetchingOn) {
  const auto config = GameConfigSO::Load();
  EXPECT_EQ(config->BuildEnvironment, EBuildEnvironment::Dev);
  EXPECT_EQ(config->ConfigsBadge, "");
  EXPECT_FALSE(config->IAmTester) << "developer access needs the settings to switch it on";
  EXPECT_FALSE(config->TutorialEnabled);
  EXPECT_FALSE(config->CloudSavePopupEnabled);
  // Fetching is the one switch of the configuration itself that is on by default here; the
  // console, tester, tutorial and cloud save switches start off.
  EXPECT_TRUE(config->FetchRemoteConfigs);
  EXPECT_EQ(config->BundleCode, 0);
  EXPECT_FALSE(config->ConsoleEnabled);
  // No build profile either: the documented fall-backs.
  EXPECT_EQ(config->Store(), EStore::GooglePlay);
  EXPECT_EQ(config->AppVariant(), EAppVariant::Tarnholt);
  EXPECT_TRUE(config->TelegramSupportEnabled());
  EXPECT_FALSE(config->ExternalLinksDisabled());
}

TEST_F(GameConfigSOTest, ReadsFieldsAndBuildProfileFromTheSettingsFile) {
  WriteSettings(
      R"({"BuildEnvironment":"Prod","ConfigsBadge":"2.0.1","IAmTester":false,"FetchRemoteConfigs":false,
    "BundleCode":57,"ConsoleEnabled":false,
    "BuildProfileBakedConfigSO":{"Store":"YandexGames","AppVariant":"Brasswick","TelegramSupportEnabled":false}})");
  const auto config = GameConfigSO::Load();
  EXPECT_EQ(config->BuildEnvironment, EBuildEnvironment::Prod);
  EXPECT_EQ(config->ConfigsBadge, "2.0.1");
  EXPECT_FALSE(config->IAmTester);
  EXPECT_FALSE(config->FetchRemoteConfigs);
  EXPECT_EQ(config->BundleCode, 57);
  EXPECT_FALSE(config->ConsoleEnabled);
  EXPECT_FALSE(config->TutorialEnabled);  // absent member keeps its default
  EXPECT_FALSE(config->IsDevMode());
  EXPECT_EQ(config->Store(), EStore::YandexGames);
  // The file has no key for this. The answer is true under YandexGames and false under the
  // GooglePlay fall-back of the test above.
  EXPECT_TRUE(config->ExternalLinksDisabled());
  EXPECT_EQ(config->AppVariant(), EAppVariant::Brasswick);
  EXPECT_FALSE(config->TelegramSupportEnabled());
}

// A store this build does not know, from a newer pipeline or a typo, reads as Google Play with a warning;
// the profile's other members keep their values.
TEST_F(GameConfigSOTest, AnUnknownStoreInTheBuildProfileReadsGooglePlay) {
  WriteSettings(R"({"BuildProfileBakedConfigSO":{"Store":"Steam","AppVariant":"Brasswick","TelegramSupportEnabled":false}})");
  engine::LogCapture log;
  const auto config = GameConfigSO::Load();
  EXPECT_EQ(config->Store(), EStore::GooglePlay);
  EXPECT_EQ(config->AppVariant(), EAppVariant::Brasswick);
  EXPECT_FALSE(config->TelegramSupportEnabled());
  // Three getters were called but only one warning is logged, because the profile is parsed once
  // and then kept.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << log.Dump();
}

// A file that cannot be parsed as a whole is logged as one error, whereas a single bad value is a
// warning. Load still returns a usable object in both cases.
TEST_F(GameConfigSOTest, MalformedFileIsLoggedAndGivesDefaults) {
  WriteSettings("{ not json");
  engine::LogCapture log;
  const auto config = GameConfigSO::Load();
  EXPECT_TRUE(config->FetchRemoteConfigs);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
}

// Dev and Stage take both switches as the file gives them. Prod forces them off and warns once for
// each one that was asked for: both set gives 2 warnings, the tester switch alone gives 1, and
// neither gives 0.
TEST_F(GameConfigSOTest, TheConsoleAndTesterPathsNeedTheSettingsAndAreRefusedInProd) {
  const struct {
    const char* settings;
    bool consoleEnabled;
    bool iAmTester;
    std::size_t warnings;
  } cases[] = {
      {R"({"BuildEnvironment":"Dev"})", false, false, 0},
      {R"({"BuildEnvironment":"Stage","ConsoleEnabled":true})", true, false, 0},
      {R"({"BuildEnvironment":"Dev","ConsoleEnabled":true,"IAmTester":true})", true, true, 0},
      {R"({"BuildEnvironment":"Prod","ConsoleEnabled":true,"IAmTester":true})", false, false, 2},
      {R"({"BuildEnvironment":"Prod","IAmTester":true})", false, false, 1},
      {R"({"BuildEnvironment":"Prod"})", false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    WriteSettings(c.settings);
    // A new capture for each case keeps the warnings of one case out of the next one's count.
    engine::LogCapture log;
    const auto config = GameConfigSO::Load();
    EXPECT_EQ(config->ConsoleEnabled, c.consoleEnabled);
    EXPECT_EQ(config->IAmTester, c.iAmTester);
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings) << log.Dump();
  }
  WriteSettings(R"({"BuildEnvironment":"Prod","ConsoleEnabled":true})");
  engine::LogCapture log;
  GameConfigSO::Load();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[GameConfigSO] A Prod build refuses ConsoleEnabled; the console stays off"))
      << log.Dump();
}

// Three keys are bad and three warnings are expected, one for each, with no error. The faulty
// store lies inside the profile, and its neighbour AppVariant must still be read.
TEST_F(GameConfigSOTest, ABadValueKeepsItsKeysDefaultAndTheOtherKeysTheirValues) {
  WriteSettings(
      R"({"BuildEnvironment":"Prod","ConsoleEnabled":false,"IAmTester":false,"BundleCode":"5x",
    "FetchRemoteConfigs":"Prdo","ConfigsBadge":"2.0.1",
    "BuildProfileBakedConfigSO":{"Store":"Nowhere","AppVariant":"Brasswick"}})");
  engine::LogCapture log;
  const auto config = GameConfigSO::Load();
  EXPECT_EQ(config->BuildEnvironment, EBuildEnvironment::Prod);
  EXPECT_FALSE(config->ConsoleEnabled);
  EXPECT_FALSE(config->IAmTester);
  EXPECT_EQ(config->ConfigsBadge, "2.0.1");
  // "5x" is refused as a whole and gives the default 0; its leading 5 is not used.
  EXPECT_EQ(config->BundleCode, 0);
  // "Prdo" is no boolean, so the switch keeps its default, which is on.
  EXPECT_TRUE(config->FetchRemoteConfigs);
  EXPECT_EQ(config->Store(), EStore::GooglePlay);
  EXPECT_EQ(config->AppVariant(), EAppVariant::Brasswick);

  EXPECT_EQ(log.Count(engine::LogType::Warning), 3u) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  for (const char* key : {"\"BundleCode\" has a bad value", "\"FetchRemoteConfigs\" has a bad value",
                          "\"Store\" has a bad value"}) {
    EXPECT_TRUE(log.ContainsPart(key)) << key << "\n" << log.Dump();
  }
}

TEST_F(GameConfigSOTest, IsDevModeByEnvironment) {
  const struct {
    EBuildEnvironment environment;
    bool devMode;
  } cases[] = {
      {EBuildEnvironment::Dev, true}, {EBuildEnvironment::Stage, true}, {EBuildEnvironment::Prod, false}};
  for (const auto& c : cases) {
    GameConfigSO config;
    config.BuildEnvironment = c.environment;
    EXPECT_EQ(config.IsDevMode(), c.devMode) << engine::Enum::ToString(c.environment);
  }
}

// A missing profile is not remembered, so a later call tries the file again; a profile that was
// found is. RuStore therefore appears once the file exists, and the later change to IosAppStore
// has no effect until the profile is reset.
TEST_F(GameConfigSOTest, BuildProfileIsRetriedWhileMissingThenKept) {
  GameConfigSO config;
  EXPECT_EQ(GameConfigSO::BuildProfileConfig(), nullptr);
  WriteSettings(R"({"BuildProfileBakedConfigSO":{"Store":"RuStore"}})");
  EXPECT_EQ(config.Store(), EStore::RuStore);
  // Loaded once and kept for the life of the app.
  WriteSettings(R"({"BuildProfileBakedConfigSO":{"Store":"IosAppStore"}})");
  EXPECT_EQ(config.Store(), EStore::RuStore);
}

TEST_F(GameConfigSOTest, ShippedSettingsSelectTheFetchingConfiguration) {
  // Replaces the temporary folder for this test only; the settings read from here on are the
  // repository's own.
  engine::Application::Testing::SetAppDataPath(config_test::ShippedDataPath());
  const auto config = GameConfigSO::Load();
  // Only requires that a badge is set, so its value can change without touching this test.
  EXPECT_FALSE(config->ConfigsBadge.empty());
  // Offline the fetch fails fast and the baked tables answer, so fetching costs a fresh start nothing.
  EXPECT_TRUE(config->FetchRemoteConfigs);
  EXPECT_EQ(config->BuildEnvironment, EBuildEnvironment::Dev);
  EXPECT_TRUE(config->ConsoleEnabled);
  EXPECT_TRUE(config->IAmTester);
  EXPECT_NE(GameConfigSO::BuildProfileConfig(), nullptr);
}

// Binding is all or nothing: if either object is missing, an error names it and the one that was
// supplied is not bound either.
TEST_F(GameConfigSOTest, ProviderInstallerBindsBothOrLogsWhatIsMissing) {
  {
    engine::di::Container container;
    auto config = std::make_shared<GameConfigSO>();
    auto profile = std::make_shared<BuildProfileBakedConfigSO>();
    profile->_store = EStore::Quvix;
    container.Install<GameConfigProviderInstaller>(config, profile);
    // Compares pointers, so the container must hand out the installed instance itself and not a
    // copy.
    EXPECT_EQ(container.Resolve<GameConfigSO>(), config);
    EXPECT_EQ(container.Resolve<IBuildProfileConfig>()->Store(), EStore::Quvix);
  }
  const struct {
    bool config;
    bool profile;
    const char* error;
  } cases[] = {{false, true, "[GameConfigProviderInstaller]: Config is not assigned"},
               {true, false, "[GameConfigProviderInstaller]: Baked profile config is not assigned"}};
  for (const auto& c : cases) {
    engine::LogCapture log;
    engine::di::Container container;
    container.Install<GameConfigProviderInstaller>(
        c.config ? std::make_shared<GameConfigSO>() : nullptr,
        c.profile ? std::make_shared<BuildProfileBakedConfigSO>() : nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
    EXPECT_FALSE(container.HasBinding<GameConfigSO>());
    EXPECT_FALSE(container.HasBinding<IBuildProfileConfig>());
  }
}

}  // namespace game_config_so_tests
