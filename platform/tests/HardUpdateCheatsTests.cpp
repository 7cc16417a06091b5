/*
 * Checks the console command call_hardupdate, first with HardUpdateCheats bound by hand and then
 * through HardUpdateInstaller. Each row builds its own container and console, so that nothing
 * registered by one row can answer for the next. The first test counts the calls that reach the
 * controller and compares the logged errors. The second checks which build environments get the
 * command at all, and that running it shows the update message on the overlay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/IMiscInfoDataProvider.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "platform/HardUpdateCheats.h"
#include "platform/HardUpdateInstaller.h"
#include "platform/IGameLoadState.h"
#include "platform/IHardUpdateController.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"
#include "ui/OverlayUI.h"

namespace hard_update_cheats_tests {

class GameRoot final : public IGameLoadState {
 public:
  explicit GameRoot(bool ready) : ready_(ready) {}
  bool IsGameReady() const override { return ready_; }

 private:
  bool ready_;
};

class CountedUpdates final : public IHardUpdateController {
 public:
  void TryUpdate() override { ++calls; }
  int calls = 0;
};

// Answers as a table without rows, so the second test's result cannot depend on a configured
// value.
class NoMisc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  const engine::Value* GetValue(EMiscType) const override { return nullptr; }
  bool HasValue(EMiscType) const override { return false; }
  using IMiscInfoDataProvider::GetValue;
};

std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

// Application state is static and outlives a test, so it is reset both before the harness boots
// and after the test ends.
class HardUpdateCheatsTest : public ::testing::Test {
 protected:
  HardUpdateCheatsTest() {
    engine::Application::Testing::Reset();
    h.Boot();
  }
  ~HardUpdateCheatsTest() override { engine::Application::Testing::Reset(); }

  // A container with the console of a build of that environment and the located services.
  void Build(engine::di::Container& container, EBuildEnvironment environment = EBuildEnvironment::Dev) {
    container.Bind<engine::console::DebugConsole>().FromInstance(console);
    // The environment travels in GameConfigSO; the installer test varies nothing else between its
    // rows.
    container.Bind<GameConfigSO>().FromInstance(Config(environment));
    container.Install<ServiceLocatorInstaller>();
    // Resolving creates the locator now, so it exists before a command is executed.
    container.Resolve<ServiceLocator>();
  }

  // Members are built in this order and destroyed in reverse, so the folder is there before the
  // harness and outlives it.
  engine::TestDataFolder folder;
  testing_support::Harness h;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
};

TEST_F(HardUpdateCheatsTest, TheCommandRunsTheFlowOnlyOverALoadedGameWithAController) {
  struct Case {
    const char* name;
    bool gameBound, gameReady, controllerBound;
    // Null means the flow must run. The same field gives both expectations: one call and no error
    // line, or no call and exactly this error line.
    const char* error;
  } const cases[] = {
      {"no game root", false, false, true, HardUpdateCheats::NoGame},
      {"the game still loading", true, false, true, HardUpdateCheats::NoGame},
      {"no controller", true, true, false, HardUpdateCheats::NoController},
      {"both", true, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Build binds the member console, so it has to be replaced before Build is called; with the
    // old one, a command registered by the former row would still be there.
    console = std::make_shared<engine::console::DebugConsole>();
    const auto updates = std::make_shared<CountedUpdates>();
    engine::di::Container container;
    if (c.gameBound) container.Bind<IGameLoadState>().FromInstance(std::make_shared<GameRoot>(c.gameReady));
    if (c.controllerBound) container.Bind<IHardUpdateController>().FromInstance(updates);
    container.Bind<HardUpdateCheats>().AsSingle().NonLazy();
    Build(container);
    // Build resolves only the locator, and NonLazy by itself creates nothing until the container
    // is told to, so the cheats are created here by hand.
    container.Resolve<HardUpdateCheats>();
    // Capture starts after the setup, which leaves only the lines written by the command itself.
    engine::LogCapture log;
    // The command counts as executed even when it refuses to run the flow; the refusal shows only
    // in the error log.
    EXPECT_TRUE(console->Execute("call_hardupdate").ok);
    EXPECT_EQ(updates->calls, c.error ? 0 : 1);
    EXPECT_EQ(log.Lines(engine::LogType::Error),
              c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
}

TEST_F(HardUpdateCheatsTest, TheInstallerRegistersTheCommandOnlyInDevelopmentBuilds) {
  struct Case {
    EBuildEnvironment environment;
    bool registered;
  } const cases[] = {{EBuildEnvironment::Dev, true}, {EBuildEnvironment::Stage, true}, {EBuildEnvironment::Prod, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.environment));
    console = std::make_shared<engine::console::DebugConsole>();
    engine::di::Container container;
    container.Install<HardUpdateInstaller>();
    container.Bind<IMiscInfoDataProvider>().FromInstance(std::make_shared<NoMisc>());
    container.Bind<IGameLoadState>().FromInstance(std::make_shared<GameRoot>(true));
    Build(container, c.environment);
    // Creates what the installer bound as non-lazy. Without this step the command would be missing
    // in Dev and Stage too.
    container.ResolveNonLazy();
    EXPECT_EQ(console->Execute("call_hardupdate").ok, c.registered);
    // Holds for each row: in Dev and Stage the extra argument is refused, in Prod there is no such
    // command.
    EXPECT_FALSE(console->Execute("call_hardupdate now").ok) << "the command takes no argument";
    // In Prod the command did not run, so there is no message to look for.
    if (!c.registered) continue;
    // The store's flow: the message that stays, with its button to the store page.
    ASSERT_NE(OverlayUI::Current(), nullptr);
    EXPECT_TRUE(OverlayUI::Current()->IsQuickMessageShown());
    EXPECT_EQ(OverlayUI::Current()->QuickMessageText(), "Main/hard_update_text");
  }
}

}  // namespace hard_update_cheats_tests
