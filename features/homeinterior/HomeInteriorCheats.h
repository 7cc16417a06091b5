#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

class GameConfigSO;

// Developer commands of the home: set one item's level, or every item's, through the full level change
// without payment.
class HomeInteriorCheats final {
 public:
  using Inject =
      engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  HomeInteriorCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "furn_set": a level from 1 to the item's maximum; any other level is refused with a warning.
  static void SetFurnitureLevel(std::string id, std::int32_t level);
  static void SetAllFurnitureLevel(std::int32_t level);
};
