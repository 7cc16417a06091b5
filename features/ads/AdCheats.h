#pragma once

#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands of the ads: the mediation debugger, and switching the ad networks off and on. Each
// does nothing while no ads facade is bound.
class AdCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit AdCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static void ShowDebugger();
  static void DisableAds();
  static void EnableAds();
};
