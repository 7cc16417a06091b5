#pragma once

#include <cstdint>
#include <memory>

#include "engine/rx/Subject.h"

// The board's scenery, the world of the current district, as the game root drives it: loaded anew by
// `Init` each time the board scene is set up, ready once its first load has ended.
class IWorldManager {
 public:
  virtual ~IWorldManager() = default;
  virtual void Init() = 0;
  // Loads a district's world (the current one for -1); `mapSpawned` gets one value when the load has ended.
  virtual void SetWorldMap(bool none, std::int32_t indexOverride,
                           std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> mapSpawned) = 0;
  virtual bool IsReady() const = 0;
  virtual void ShowWorld(bool show) = 0;
  // The number of districts that have a board world.
  virtual std::int32_t WorldCount() const = 0;
};
