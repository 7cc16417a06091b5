#pragma once

class Fighter;

// The superpunch mini-game as the fight reaches it: bound anew for every fight, told when the armed
// superpunch landed and when a fighter died (the superpunch of a dead owner is cancelled).
class ISuperpunchController {
 public:
  virtual ~ISuperpunchController() = default;
  virtual void ResetForNewFight() = 0;
  virtual void OnSuperpunchApplied() = 0;
  virtual void OnSuperpunchOwnerDied(Fighter& fighter) = 0;
};
