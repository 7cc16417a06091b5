/*
 * Runs the console commands save, load, saveold and loadold as typed lines against a stub cloud
 * controller. A line passes through the console to the cheats object, which calls the controller;
 * the stub stores the callback instead of answering. The test invokes that callback itself, so it
 * can inspect the log and the quit state both before and after the answer. The console and the
 * stub belong to the fixture and outlive a container, so a test that builds repeatedly has to
 * reset them between builds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "playerdata/CloudStorageCheats.h"
#include "playerdata/ICloudStorageController.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace cloud_storage_cheats_tests {

// Keeps every call with its callback, for the test to answer.
class HeldCalls final : public ICloudStorageController {
 public:
  struct Call {
    std::string operation, alias;
    Result callback;
  };
  std::vector<Call> calls;

  // The text calls are recorded without alias or callback: a command that wrongly took this route
  // would show in the operation and count checks, but could not be answered.
  void SaveText(const std::string&, const std::string&, Done) override { calls.push_back({"SaveText", "", {}}); }
  void LoadText(const std::string&, TextLoaded) override { calls.push_back({"LoadText", "", {}}); }
  void SaveData(const std::string& alias, Result callback) override { Hold("SaveData", alias, std::move(callback)); }
  void LoadData(const std::string& alias, Result callback) override { Hold("LoadData", alias, std::move(callback)); }
  void SaveLegacyData(const std::string& alias, Result callback) override {
    Hold("SaveLegacyData", alias, std::move(callback));
  }
  void LoadLegacyData(const std::string& alias, Result callback) override {
    Hold("LoadLegacyData", alias, std::move(callback));
  }

 private:
  void Hold(const char* operation, const std::string& alias, Result callback) {
    calls.push_back({operation, alias, std::move(callback)});
  }
};

std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

// A development build's container with a console, the cloud copy commands and, unless a test unbinds it,
// a cloud storage controller that holds its calls.
class CloudStorageCheatsTest : public ::testing::Test {
 protected:
  CloudStorageCheatsTest() { h.Boot(); }

  void Build(bool withController = true, EBuildEnvironment environment = EBuildEnvironment::Dev) {
    // Replaces the container of an earlier Build. The console is bound as it is at this moment, so
    // a test that wants a fresh one must assign it before calling Build.
    container = std::make_unique<engine::di::Container>();
    container->Bind<engine::console::DebugConsole>().FromInstance(console);
    container->Bind<GameConfigSO>().FromInstance(Config(environment));
    if (withController) container->Bind<ICloudStorageController>().FromInstance(cloud);
    // No test resolves the cheats object itself, so NonLazy with ResolveNonLazy below is what
    // creates it.
    container->Bind<CloudStorageCheats>().AsSingle().NonLazy();
    container->ResolveNonLazy();
  }

  testing_support::Harness h;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::shared_ptr<HeldCalls> cloud = std::make_shared<HeldCalls>();
  // Declared last, so it is destroyed first, while the console, the stub and the harness still
  // exist.
  std::unique_ptr<engine::di::Container> container;
};

TEST_F(CloudStorageCheatsTest, TheCommandsExistOnlyInDevelopmentBuilds) {
  struct Case {
    EBuildEnvironment environment;
    bool registered;
  } const cases[] = {{EBuildEnvironment::Dev, true}, {EBuildEnvironment::Stage, true}, {EBuildEnvironment::Prod, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.environment));
    // With the old console, commands registered in the Dev pass could still answer in the Prod
    // pass.
    console = std::make_shared<engine::console::DebugConsole>();
    cloud->calls.clear();
    Build(true, c.environment);
    for (const char* line : {"save a", "load a", "saveold a", "loadold a"}) EXPECT_EQ(console->Execute(line).ok, c.registered);
    // Four accepted lines make one controller call each; in Prod the refused lines make none.
    EXPECT_EQ(cloud->calls.size(), c.registered ? 4u : 0u);
  }
}

// Each command starts its own operation under the alias and logs the controller's answer with its message.
TEST_F(CloudStorageCheatsTest, EachCommandLogsTheControllersAnswerWithItsMessage) {
  Build();
  struct Case {
    const char* line;
    const char* operation;
    bool success;
    const char* message;
    engine::LogType type;
    // The message follows the full stop and a space, so an empty message leaves a trailing space
    // in the expected text. A successful loadold has no row because it quits, which the next test
    // covers.
    const char* entry;
  } const cases[] = {
      {"save slot_1", "SaveData", true, "", engine::LogType::Log, "Successfully saved slot_1. "},
      {"save slot_1", "SaveData", false, "offline", engine::LogType::Error, "Failed to save slot_1: offline"},
      {"load qa", "LoadData", true, "ok", engine::LogType::Log, "Successfully loaded qa. ok"},
      {"load qa", "LoadData", false, "no object", engine::LogType::Error, "Failed to load qa: no object"},
      {"saveold old", "SaveLegacyData", true, "", engine::LogType::Log, "Successfully saved legacy old. "},
      {"saveold old", "SaveLegacyData", false, "bad alias", engine::LogType::Error,
       "Failed to save legacy old: bad alias"},
      {"loadold old", "LoadLegacyData", false, "not a legacy save", engine::LogType::Error,
       "Failed to load old: not a legacy save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + (c.success ? " succeeds" : " fails"));
    cloud->calls.clear();
    engine::LogCapture log;
    // The console reports ok once the command has started, even in rows where the controller later
    // answers with a failure.
    ASSERT_TRUE(console->Execute(c.line).ok);
    ASSERT_EQ(cloud->calls.size(), 1u);
    EXPECT_EQ(cloud->calls[0].operation, c.operation);
    // The expected alias is whatever follows the first space: in "save slot_1" the space is at
    // index 4, so substr(5) gives "slot_1".
    EXPECT_EQ(cloud->calls[0].alias, std::string(c.line).substr(std::string(c.line).find(' ') + 1));
    EXPECT_EQ(log.Size(), 0u) << "nothing is reported before the controller answers";
    cloud->calls[0].callback(c.success, c.message);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{c.entry});
    EXPECT_TRUE(log.Contains(c.type, c.entry)) << log.Dump();
  }
  // A few frames pass so that a quit put off to a later frame would also be seen.
  h.RunFrames(3);
  EXPECT_FALSE(h.player().HasQuit()) << "only a good legacy load quits";
}

TEST_F(CloudStorageCheatsTest, LoadOldQuitsOnlyAfterAGoodLoad) {
  Build();
  ASSERT_TRUE(console->Execute("loadold backup").ok);
  ASSERT_EQ(cloud->calls.size(), 1u);
  h.RunFrames(3);
  EXPECT_FALSE(h.player().HasQuit()) << "the game runs while the load is under way";

  engine::LogCapture log;
  cloud->calls[0].callback(true, "");
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Successfully loaded backup. ")) << log.Dump();
  h.RunFrames(3);
  EXPECT_TRUE(h.player().HasQuit());
}

TEST_F(CloudStorageCheatsTest, WithoutAControllerOrAnAliasNothingStarts) {
  Build(false);
  engine::LogCapture log;
  for (const char* line : {"save a", "load a", "saveold a", "loadold a"}) EXPECT_TRUE(console->Execute(line).ok);
  // Each of the four lines is accepted by the console yet logs the same error, hence four equal
  // entries.
  EXPECT_EQ(log.Lines(engine::LogType::Error), std::vector<std::string>(4, CloudStorageCheats::NoController));
  h.RunFrames(3);
  EXPECT_FALSE(h.player().HasQuit());

  // A missing alias, or a second word, is the console's error line.
  for (const char* line : {"save", "loadold a b"}) EXPECT_FALSE(console->Execute(line).ok) << line;
  EXPECT_TRUE(cloud->calls.empty());
}

}  // namespace cloud_storage_cheats_tests
