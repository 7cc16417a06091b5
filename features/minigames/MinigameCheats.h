#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands of the mini-games.
class MinigameCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit MinigameCheats(std::shared_ptr<engine::console::DebugConsole> console);

  // "minigame_open <type>": opens the mini-game of that name as a developer command does, with a free ticket.
  static std::string Cmd_MinigameOpen(const std::string& type);
};
