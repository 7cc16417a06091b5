#pragma once

#include "engine/Event.h"

// The game scene's achievement manager as the board and the HUD reach it.
class IAchievementManager {
 public:
  virtual ~IAchievementManager() = default;
  // Rebuilds the live achievements from the save and the definitions; the game's start and every applied
  // cloud save run it.
  virtual void Init() = 0;
  // An achievement is completed and not claimed, or reached its goal and is not claimed.
  virtual bool CheckAchievementsToClaim() const = 0;

  // Raised whenever what waits to be claimed may have changed; the HUD redraws its profile badge.
  static engine::Event<>& ClaimableChanged() {
    static engine::Event<> event;
    return event;
  }
};
