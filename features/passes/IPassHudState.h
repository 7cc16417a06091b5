#pragma once

#include "ui/EGameUIState.h"

// What the pass screens set of the HUD over the board: Paused while a pass screen is open, Vovurido when it
// closes.
class IPassHudState {
 public:
  virtual ~IPassHudState() = default;
  virtual void SetGameUIState(EGameUIState state) = 0;
};
