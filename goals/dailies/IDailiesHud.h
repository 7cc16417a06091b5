#pragma once

#include "ui/EGameUIState.h"

// What the dailies screen asks of the HUD above it: its state switched while the screen is open. The HUD
// implements and binds it; without a HUD nothing happens.
class IDailiesHud {
 public:
  virtual ~IDailiesHud() = default;
  virtual bool HudExists() const = 0;
  virtual void SetGameUIState(EGameUIState state) = 0;
};
