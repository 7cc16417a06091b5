/*
 * Covers three developer aids: the frame rate counter, the console commands and the controller
 * that opens the developer screens. The counter is fed frame times directly through Tick, so its
 * numbers don't depend on the real clock. The commands and the controller take their build
 * environment from a config, and the tests compare Dev or Stage with Prod. A provider that answers
 * with no view shows what the controller does when there is no screen to open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/task/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "hud/dev/DevScreenCommands.h"
#include "hud/dev/DevScreenController.h"
#include "hud/dev/FPSCounter.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IViewProvider.h"
#include "tests/support/Harness.h"

namespace dev_tools_tests {

class FPSCounterTest : public ::testing::Test {
 protected:
  FPSCounterTest() {
    auto& object = engine::GameObject::CreateUI("FPS");
    counter = &object.AddComponent<FPSCounter>();
    counter->fPSText = &engine::GameObject::CreateUI("Text", &object.transform()).AddComponent<engine::ui::Text>();
    // The gradient runs from black at 0 to white at 1 with full alpha, so the red channel of the
    // text reads directly as the share of the target rate.
    counter->colorGradient.SetKeys({{engine::Color::black(), 0.0f}, {engine::Color::white(), 1.0f}},
                                   {{1.0f, 0.0f}, {1.0f, 1.0f}});
  }
  testing_support::Harness harness;
  FPSCounter* counter = nullptr;
};

// Frame times of 2, 4, 8, 16 and 32 frames a second: the default buffer of 5 averages 1, 2, 3, 4 frames and
// then starts again with one.
TEST_F(FPSCounterTest, TheRateIsAveragedOverTheFramesSinceTheBufferStartedAgain) {
  // The rates themselves are averaged and the fraction is cut: (2 + 4) / 2 = 3, then 14 / 3 = 4.67
  // shows 4, then 30 / 4 = 7.5 shows 7. The fifth frame starts again with 32 alone, and the sixth
  // gives (32 + 2) / 2 = 17. Dividing frames by elapsed time would give other numbers, such as 3 /
  // 0.875 = 3.4 for the third.
  const struct {
    float delta;
    int shown;
  } frames[] = {{0.5f, 2}, {0.25f, 3}, {0.125f, 4}, {0.0625f, 7}, {0.03125f, 32}, {0.5f, 17}};
  for (const auto& frame : frames) {
    EXPECT_EQ(counter->Tick(frame.delta, 32), frame.shown) << frame.delta;
    EXPECT_EQ(counter->fPSText->text(), std::to_string(frame.shown) + " FPS");
  }
}

TEST_F(FPSCounterTest, TheColourFollowsTheShareOfTheTargetRate) {
  const struct {
    int target;
    float grey;
  } cases[] = {{32, 1.0f}, {64, 0.5f}, {16, 1.0f}, {-1, 0.0f}};
  // Each tick runs at 1 / 0.03125 = 32 frames a second. Against a target of 64 that is a share of
  // 0.5, against 16 it is 2 and ends at white, and a target of -1 ends at black.
  for (const auto& c : cases) {
    counter->averageFrameCount = 1;
    counter->Tick(0.03125f, c.target);
    EXPECT_NEAR(counter->fPSText->color().r, c.grey, 0.01f) << c.target;
  }
}

std::shared_ptr<GameConfigSO> ConfigOf(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

TEST(DevScreenCommandsTest, TheCommandsAreThereOnlyInADevOrStageBuild) {
  // Every name is looked up in every case, so a command left out of a Dev build and one slipping
  // into a Prod build both fail with their name.
  const std::vector<std::string> names{"window_close_all", "step", "off", "dice", "energy_set", "notification_set",
                                       "notification_in", "offline_bonus_notif_in", "crash", "b_id",
                                       "perf_overlay", "perf_overlay_mode"};
  // A missing config is treated like a Prod build: nothing is registered.
  const struct {
    std::shared_ptr<GameConfigSO> config;
    bool registered;
  } cases[] = {{nullptr, false}, {ConfigOf(EBuildEnvironment::Prod), false}, {ConfigOf(EBuildEnvironment::Stage), true},
               {ConfigOf(EBuildEnvironment::Dev), true}};
  for (const auto& c : cases) {
    // A new console for each case keeps the commands of one environment from being found in the
    // next.
    auto console = std::make_shared<engine::console::DebugConsole>();
    DevScreenCommands commands(console, c.config);
    for (const std::string& name : names) {
      bool found = false;
      for (const auto& command : console->Commands()) found = found || command.name == name;
      EXPECT_EQ(found, c.registered) << name;
    }
  }
}

TEST(DevScreenCommandsTest, WithoutAGameTheCommandsDoNothingAndTheIdentifierIsShown) {
  // Only the engine is up; no board, hero or window exists for the commands to act on.
  testing_support::Harness harness;
  auto console = std::make_shared<engine::console::DebugConsole>();
  DevScreenCommands commands(console, ConfigOf(EBuildEnvironment::Dev));
  engine::LogCapture log;
  // Each line has to be accepted with its arguments and then find no target without logging an
  // error. The overlay commands are run without arguments.
  for (const char* line : {"step", "step 3", "dice 1", "energy_set 5", "window_close_all", "perf_overlay",
                           "perf_overlay_mode", "notification_in 0 hi false",
                           "offline_bonus_notif_in 5 hi true", "notification_set 10 30 hi false"})
    EXPECT_TRUE(console->Execute(line).ok) << line;
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  // Run after the error check, because this command is the one expected to produce output without
  // a game.
  ASSERT_TRUE(console->Execute("b_id").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Bundle ID: " + engine::Application::Identifier()));
}

// A view provider whose content has neither screen's template.
class NoViews final : public IViewProvider {
 public:
  // Shows whether the controller asked for content at all, which the missing screens alone could
  // not tell.
  int asked = 0;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++asked;
    // The load succeeds with a null view, which is a different path from a load that throws.
    return engine::Task<engine::Component*>::FromResult(nullptr);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

TEST(DevScreenControllerTest, AScreenWithoutItsViewStaysClosedWithAWarningAndAProdBuildLoadsNone) {
  testing_support::Harness harness;
  auto views = std::make_shared<NoViews>();
  auto controller = std::make_shared<DevScreenController>(views, ConfigOf(EBuildEnvironment::Dev));
  engine::LogCapture log;
  engine::Task<> dev = controller->ShowAsync();
  engine::Task<> data = controller->ShowDataAsync();
  // Stops here if either task hangs, as the status read below would then say nothing about the
  // outcome.
  ASSERT_TRUE(harness.RunUntil([&] { return dev.IsCompleted() && data.IsCompleted(); }));
  EXPECT_EQ(dev.Status(), engine::TaskStatus::Succeeded);
  EXPECT_EQ(data.Status(), engine::TaskStatus::Succeeded);
  EXPECT_EQ(controller->Screen(), nullptr);
  EXPECT_EQ(controller->Data(), nullptr);
  // Each screen has its own warning, so a missing developer screen is not mistaken for missing
  // statistics.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[DevScreenController] No developer screen to open."))
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[DevScreenController] No statistics screen to open."));
  // A later opening asks again: the content may have the template by then.
  engine::Task<> again = controller->ShowAsync();
  ASSERT_TRUE(harness.RunUntil([&] { return again.IsCompleted(); }));
  // One request each for the two screens and one for the repeat: the empty answer was not kept as
  // if it were a loaded view.
  EXPECT_EQ(views->asked, 3);

  // Outside a Dev or Stage build the screens never load.
  auto prodViews = std::make_shared<NoViews>();
  auto prod = std::make_shared<DevScreenController>(prodViews, ConfigOf(EBuildEnvironment::Prod));
  engine::Task<> closed = prod->ShowAsync();
  ASSERT_TRUE(harness.RunUntil([&] { return closed.IsCompleted(); }));
  // The environment is checked before the provider is asked, and the task still completes, so a
  // caller can await it in either build.
  EXPECT_EQ(prodViews->asked, 0);
}

}  // namespace dev_tools_tests
