#pragma once

// Frees what fights hold some time after the player has left the fight and raid scenes.
class IFightUnloadController {
 public:
  virtual ~IFightUnloadController() = default;
  // Keeps the fight content: a release waiting to run is dropped.
  virtual void CancelScheduledUnload() = 0;
};
