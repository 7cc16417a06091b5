#pragma once

#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// The developer command that shows the forced-update flow, for testing it without a store that demands
// an update. Registered only in development builds; it finds the running game and its forced-update
// controller when it runs, and logs which of them is missing.
class HardUpdateCheats final {
 public:
  using Inject =
      engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  static constexpr const char* NoGame = "[HardUpdateCheats]: Game.inst is null";
  static constexpr const char* NoController = "[HardUpdateCheats]: HardUpdateController is null";

  HardUpdateCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "call_hardupdate": runs the store's forced-update flow of the running game.
  static void Cmd_CallHardUpdate();
};
