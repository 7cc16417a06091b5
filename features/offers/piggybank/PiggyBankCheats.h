#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the piggy bank: fill or empty the current one, buy it, and clear the bought marks.
// They hand out currency, so only a Dev or Stage build registers them; each finds the services it needs
// when it runs.
class PiggyBankCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  PiggyBankCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  static std::string Cmd_Add(int amount);
  static std::string Cmd_Buy();
  static std::string Cmd_ResetClaimed();
};
