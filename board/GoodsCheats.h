#pragma once

#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// The developer command that lists the goods on the board with their stock over the kiosks' capacity.
// Registered only in development builds.
class GoodsCheats final {
 public:
  using Inject =
      engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  GoodsCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // Logs one entry: every goods of the board's acquired kiosks with its count and the summed capacity of
  // the kiosks selling it, then the number of goods kinds and the total count.
  static void ShowGoods();
};
