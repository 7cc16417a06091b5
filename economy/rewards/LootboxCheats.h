#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer command that grants a lootbox of catalogue rewards and opens it at once, through the reward
// controller, so that it is granted and shown as in play.
class LootboxCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  LootboxCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "lb_claim <id> <amount>": one box holding the id `amount` times, each copy drawn on its own, shown
  // once. An amount of 0 or less is refused before anything is made.
  static void Cmd_LootboxClaim(const std::string& id, std::int32_t amount);
};
