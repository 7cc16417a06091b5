/*
 * Builds each of three cheat classes against a fresh debug console and checks which of its
 * commands the console then lists. One table pairs a class with a factory and its command names,
 * another pairs a build environment with the expected answer; the test runs every combination,
 * plus one run per class with a null configuration. The environment is set on the configuration
 * before the factory runs, because the console is examined right after construction with no
 * further call.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/console/DebugConsole.h"
#include "features/homeinterior/HomeInteriorCheats.h"
#include "features/offers/OfferConditionsCheats.h"
#include "features/offers/SpecialOffersCheats.h"
#include "startup/foundation/GameConfigSO.h"

namespace offer_and_home_cheats_gate_tests {

using Console = std::shared_ptr<engine::console::DebugConsole>;
using Config = std::shared_ptr<GameConfigSO>;

// The special offers', the offer segments' and the home's commands exist in a Dev or Stage build with a
// console only, as every other cheat class's: they grant offers and rewrite the saves.
TEST(OfferAndHomeCheatsGate, TheCommandsRegisterOnlyInADevOrStageBuild) {
  // The factory returns shared_ptr<void> so that different types fit one table; the pointer still
  // destroys the object through its real type.
  struct CheatClass {
    const char* name;
    std::function<std::shared_ptr<void>(Console, Config)> make;
    std::vector<std::string> commands;
  } const classes[] = {
      {"SpecialOffersCheats",
       [](Console console, Config config) { return std::make_shared<SpecialOffersCheats>(console, config); },
       {"Cmd_ActivateStarterPack", "Cmd_StarterPackResetTime", "Cmd_ActivatePremiumPack"}},
      {"OfferConditionsCheats",
       [](Console console, Config config) { return std::make_shared<OfferConditionsCheats>(console, config); },
       {"oc_dump", "oc_avg", "oc_firstpay", "oc_purchase", "oc_streak"}},
      {"HomeInteriorCheats",
       [](Console console, Config config) { return std::make_shared<HomeInteriorCheats>(console, config); },
       {"furn_set", "furn_set_all"}},
  };
  struct Environment {
    EBuildEnvironment environment;
    bool registered;
  } const environments[] = {
      {EBuildEnvironment::Dev, true}, {EBuildEnvironment::Stage, true}, {EBuildEnvironment::Prod, false}};
  const auto registered = [](const engine::console::DebugConsole& console, const std::string& name) {
    // The console keeps its names in lower case.
    std::string key = name;
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
    // first; Cmd_ActivatePremiumPack is looked up as cmd_activatepremiumpack.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& command : console.Commands())
      if (command.name == key) return true;
    return false;
  };
  for (const CheatClass& cheats : classes) {
    SCOPED_TRACE(cheats.name);
    for (const Environment& e : environments) {
      SCOPED_TRACE(engine::Enum::ToString(e.environment));
      // A new console for each environment keeps commands registered under Dev from being found in
      // the Prod case.
      const auto console = std::make_shared<engine::console::DebugConsole>();
      auto config = std::make_shared<GameConfigSO>();
      config->BuildEnvironment = e.environment;
      // Held in a variable so that the cheat object lives until its commands have been checked.
      const auto made = cheats.make(console, config);
      for (const std::string& command : cheats.commands) EXPECT_EQ(registered(*console, command), e.registered) << command;
    }
    // Without a configuration nothing is registered either.
    const auto console = std::make_shared<engine::console::DebugConsole>();
    const auto made = cheats.make(console, nullptr);
    for (const std::string& command : cheats.commands) EXPECT_FALSE(registered(*console, command)) << command;
  }
}

}  // namespace offer_and_home_cheats_gate_tests
