/*
 * Checks the ucond_id console command, which takes a typed id, asks the conditions controller
 * about it and writes the answer to the log. The cheats object receives just the console and the
 * build config, so it reaches the controller through the service locator, which each test sets up
 * before running the command. The build environment decides whether the command is registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "config/conditions/UniversalConditionsCheats.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "startup/foundation/GameConfigSO.h"

namespace universal_conditions_cheats_tests {

std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

// Holds exactly the ids it lists; records what it was asked.
class Conditions final : public IUniversalConditionsController {
 public:
  // Records the id before looking it up, so ids answered with false are listed too. The set
  // compares exact text, which makes letter case matter.
  bool IsConditionSatisfied(std::string_view id) override {
    asked.emplace_back(id);
    return held.contains(std::string(id));
  }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
  std::set<std::string> held{"district_reached_1"};
  std::vector<std::string> asked;
};

// The answer for the id, exactly as typed, as TRUE or FALSE in the log line.
TEST(UniversalConditionsCheatsTest, LogsTheAnswerForTheIdAsTrueOrFalse) {
  engine::di::Container container;
  auto conditions = std::make_shared<Conditions>();
  container.Bind<IUniversalConditionsController>().FromInstance(
      std::static_pointer_cast<IUniversalConditionsController>(conditions));
  ServiceLocator locator(container);
  auto console = std::make_shared<engine::console::DebugConsole>();
  UniversalConditionsCheats registering(console, Config(EBuildEnvironment::Dev));
  struct Case {
    const char* line;
    const char* logLine;
  };
  for (const Case& c :
       {Case{"ucond_id district_reached_1", "Universal Condition <b>district_reached_1</b> is <b>TRUE</b>"},
        Case{"ucond_id District_Reached_1",
             "Universal Condition <b>District_Reached_1</b> is <b>FALSE</b>"}}) {
    SCOPED_TRACE(c.line);
    engine::LogCapture log;
    // The ok flag says that the command ran, not that the condition holds: it is true for the
    // FALSE answer as well.
    EXPECT_TRUE(console->Execute(c.line).ok);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, c.logLine)) << log.Dump();
  }
  EXPECT_EQ(conditions->asked, (std::vector<std::string>{"district_reached_1", "District_Reached_1"}));

  const auto missing = console->Execute("ucond_id");
  EXPECT_FALSE(missing.ok);
  ASSERT_EQ(missing.lines.size(), 1u);
  // rfind with start position 0 can match just at the beginning, so this is a prefix test.
  EXPECT_EQ(missing.lines[0].rfind("Error: ", 0), 0u) << missing.lines[0];
  // Still 2: without its argument the command fails before the controller is asked.
  EXPECT_EQ(conditions->asked.size(), 2u);
}

// Without the conditions bound the command names them; a Prod build has no command.
TEST(UniversalConditionsCheatsTest, UnboundConditionsAreAnErrorAndAProdBuildHasNoCommand) {
  engine::di::Container container;
  // The locator comes from its installer here and no controller is bound, so the lookup inside the
  // command finds nothing.
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  auto console = std::make_shared<engine::console::DebugConsole>();
  UniversalConditionsCheats registering(console, Config(EBuildEnvironment::Stage));
  engine::LogCapture log;
  // The missing controller is reported in the log alone; the command itself still returns ok.
  EXPECT_TRUE(console->Execute("ucond_id any").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[UniversalConditionsCheats]: IUniversalConditionsController is not bound"));
  EXPECT_EQ(log.Count(engine::LogType::Log), 0u);
  container.Dispose();

  auto prod = std::make_shared<engine::console::DebugConsole>();
  // A new console may bring commands of its own, so the count is compared with this baseline and
  // not with zero.
  const std::size_t own = prod->Commands().size();
  UniversalConditionsCheats none(prod, Config(EBuildEnvironment::Prod));
  EXPECT_EQ(prod->Commands().size(), own);
}

}  // namespace universal_conditions_cheats_tests
