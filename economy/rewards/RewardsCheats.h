#pragma once

#include <cstdint>
#include <memory>

#include "core/EItemType.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands that change balances, experience and the roster directly, without a claim or a
// presentation.
class RewardsCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  RewardsCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "currency_add <type> <amount>": energy through the energy controller, any other type through the
  // economy (a negative amount takes away).
  static void Cmd_AddCurrency(EItemType type, std::int32_t amount);
  // "exp_add <amount>".
  static void Cmd_GiveExperience(std::int32_t amount);
  // "dromak_add <id> <amount>": the cards of the character (-1: the hero chosen at the start) join the
  // roster at once.
  static void Cmd_AddDromak(std::int32_t id, std::int32_t amount);
};
