#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands of the timed events.
class TimeProviderCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit TimeProviderCheats(std::shared_ptr<engine::console::DebugConsole> console);

  // "shop_skip_limits <item id>": the item's purchase-limit timer, when stored, reads as expired.
  static void Cmd_ShopSkipLimits(const std::string& itemId);
};
