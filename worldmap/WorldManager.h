#pragma once

#include "engine/scene/Component.h"
#include "worldmap/IWorldManager.h"

// Least form until GlobalMapManager exists. The board world is in place from the start.
class WorldManager : public engine::Component, public IWorldManager {
 public:
  bool ready = true;
  bool IsReady() const override { return ready; }
};
