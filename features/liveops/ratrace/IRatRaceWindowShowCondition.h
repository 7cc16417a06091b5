#pragma once

// Whether the rat race window may open from the HUD now: on the idle board with no window, tutorial,
// profile or character choice over it.
class IRatRaceWindowShowCondition {
 public:
  virtual ~IRatRaceWindowShowCondition() = default;
  virtual bool CanShowWindow() = 0;
};
