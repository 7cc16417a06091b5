#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands of the tutorial.
class TutorialCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit TutorialCheats(std::shared_ptr<engine::console::DebugConsole> console);

  // "tutor_skip": force-completes the active tutorial.
  static std::string Cmd_Skip();
  // "tutor_force_start <id>": runs the tutorial from its first step, ignoring history and checks.
  static std::string Cmd_ForceStart(std::string id);
};
