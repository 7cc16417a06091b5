#pragma once

#include "core/playevents/EMinigameType.h"

// Moves the HUD and the board camera to the mini-games location and back to the board.
class ILocationFocusController {
 public:
  virtual ~ILocationFocusController() = default;
  virtual void FocusToMinigame(EMinigameType minigameType) = 0;
  virtual void FocusToVovurido() = 0;
};
