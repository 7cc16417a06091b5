#pragma once

#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer command that opens the mediation debugger of the running ad network, to check its adapters.
class MediationDebugCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the command only in a development build (Dev or Stage) that has a console.
  MediationDebugCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "ad_debugger": with the ads manager and its network, opens the network's debugger; otherwise warns.
  static void Cmd_OpenDebugger();
};
