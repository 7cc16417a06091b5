#pragma once

#include "engine/scene/Component.h"

// The root of the menu layer, over the HUD.
class MenuUI : public engine::Component {
 public:
  // Nothing to set up: the menu layer's screens set themselves up when they open.
  void Init() {}
};
