#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the Dromak pass. They grant pass lines and BPexp, so only a Dev or Stage build
// registers them; each finds the services it needs when it runs.
class DromakPassCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  DromakPassCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "bpexp_add <amount>": credits that much BPexp.
  static void Cmd_AddExp(std::int32_t amount);
  // "bpexp_set <amount>": credits the difference to the balance, when there is one.
  static void Cmd_SetExp(std::int32_t amount);
  static void Cmd_Open();
  static void Cmd_ClaimAll();
  static std::string Cmd_UnlockRegular();
  static std::string Cmd_UnlockPlus();
  static std::string Cmd_UnlockUpgrade();
  // "dromakpass_season_end <restart|now>": marks the save as the last season's; throws on a wrong mode or
  // without a current season, storing nothing.
  static std::string Cmd_SeasonEnd(const std::string& mode);
  static std::string Cmd_Info();
  static std::string Cmd_BuyLevel();
};
