#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer command of the fusion: fills the selection of the open fuse screen up to a number of points
// through the same path as taps on the cards, so that a test run reaches a given state of the slider and
// the exchange button.
class DromakFuseCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the command only in a development build (Dev or Stage) that has a console.
  DromakFuseCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "fuse_select <rarity> <points>": chooses the target rarity as its button would, then adds copies one
  // tap at a time, cheapest cards first (then by character id), while the points stay within the limit.
  // An unknown rarity or a fuse screen that is not open fails before anything changes.
  static void Cmd_FuseSelect(const std::string& rarity, std::int32_t points);
};
