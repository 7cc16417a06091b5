#pragma once

#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// The test feature's console command "pq_feature_autoshow_test": asks the test controller, found
// through the service locator, for a show.
class FeatureAutoShowTestCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the command when the build has a console.
  explicit FeatureAutoShowTestCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static void Cmd_RequestFeatureAutoShow();
};
