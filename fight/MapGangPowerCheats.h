#pragma once

#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands that switch the districts' gang power caps off and on for the run.
class MapGangPowerCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit MapGangPowerCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static void Cmd_enableLimits();
  static void Cmd_disableLimits();
};
