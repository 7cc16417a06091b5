#pragma once

#include <cstdint>
#include <optional>

#include "engine/task/TaskFwd.h"

// The world map of the game scene as the board and the HUD drive it.
class IGlobalMapManager {
 public:
  // The map of the loaded game scene once it has been initialised; null before and without one.
  static IGlobalMapManager* Inst();
  // Unlocks the district after the current one; nothing after the last. Needs no map in the scene.
  static void UnlockNextDistinct();

  virtual ~IGlobalMapManager() = default;
  // Sets the map up for the current district; run after the game's load and after a cloud profile.
  virtual void Init() = 0;
  // Whether the map is shown over the board.
  virtual bool IsOpen() const = 0;
  // Opens the map; with an index the hero travels there as soon as it has opened.
  virtual engine::Task<> ShowGlobalMap(std::optional<std::int32_t> autoTravelAreaIndex) = 0;
};
