#pragma once

#include <cstdint>

#include "engine/task/TaskFwd.h"

// The board's district change as the world map drives it: the destination's content made ready, then the
// board switched to it. The game root implements it; the world map finds it in the scene.
class IMapChanger {
 public:
  virtual ~IMapChanger() = default;
  // True when the district's content is on the device, loading it behind its popup when needed.
  virtual engine::Task<bool> EnsureMapLoadedAsync(std::int32_t index) = 0;
  // Switches the board to the district; false when the change is refused (nothing changed then).
  virtual engine::Task<bool> ChangeMap(std::int32_t index, bool unlock, bool skipAnimation) = 0;
};
