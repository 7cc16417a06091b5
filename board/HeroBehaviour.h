#pragma once

#include "engine/scene/Component.h"

// Least form until the hero token lands: the hero stands where the board puts it.
class HeroBehaviour : public engine::Component {
 public:
  // Leaves the card-viewing state once the HUD is back on the board; the least form has no states.
  void CheckState() {}
};
