#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the rewarded-ad budgets: set a target's views counted or views left, or give it its
// full budget again. The target is the exact name of an ad target ("OfflineBonus"); another text is an error.
class AdPermissionCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  AdPermissionCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "ad_w <adTarget> <amount>": the views counted become amount; the record is saved.
  static void Cmd_SetWatched(const std::string& adTarget, std::int32_t amount);
  // "ad_av <adTarget> <amount>": the views left become amount; the record is saved.
  static void Cmd_SetAvailable(const std::string& adTarget, std::int32_t amount);
  // "ad_cl <target>": the full number of views of the target's settings, none counted, from now.
  static void Cmd_Reset(const std::string& target);
};
