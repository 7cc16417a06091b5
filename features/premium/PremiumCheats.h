#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of premium: print it, reset it, and make a one-time premium end soon. They change
// the entitlement, so only a Dev or Stage build registers them; each finds the services it needs when it
// runs.
class PremiumCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  // The longest and shortest spans "premium_expire_in" sets, in seconds.
  static constexpr std::int32_t MaxExpireSeconds = 86400;
  static constexpr std::int32_t MinExpireSeconds = 1;

  PremiumCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  static std::string Cmd_State();
  static std::string Cmd_Reset();
  static std::string Cmd_ExpireIn(std::int32_t seconds);
};
