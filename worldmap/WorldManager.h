#pragma once

#include "engine/scene/Component.h"

// Least form until the world map lands: the board world is in place from the start.
class WorldManager : public engine::Component {
 public:
  bool ready = true;
  bool IsReady() const { return ready; }
};
