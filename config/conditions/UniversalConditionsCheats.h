#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer command that tells whether a universal condition holds for the player now.
class UniversalConditionsCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the command only in a development build (Dev or Stage) that has a console.
  UniversalConditionsCheats(std::shared_ptr<engine::console::DebugConsole> console,
                            std::shared_ptr<GameConfigSO> config);

  // "ucond_id <id>": logs the answer of the universal conditions for the id, TRUE or FALSE.
  static void Cmd_CheckCondition(const std::string& id);
};
