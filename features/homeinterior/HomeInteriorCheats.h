#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands of the home: set one item's level, or every item's, through the full level change
// without payment.
class HomeInteriorCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit HomeInteriorCheats(std::shared_ptr<engine::console::DebugConsole> console);

  // "furn_set": a level from 1 to the item's maximum; any other level is refused with a warning.
  static void SetFurnitureLevel(std::string id, std::int32_t level);
  static void SetAllFurnitureLevel(std::int32_t level);
};
