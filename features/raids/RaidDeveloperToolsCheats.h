#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// The developer command "raid_dev_tools", bound in developer builds only: puts the raid's developer tools
// (restart button, street test) on the loaded raid scene.
class RaidDeveloperToolsCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the command when the build has a console.
  explicit RaidDeveloperToolsCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static std::string Cmd_RaidDevTools();
};
