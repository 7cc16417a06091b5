#pragma once

#include "engine/scene/Component.h"

// Least form until the enemy attacks land: no kiosk is captured, so there is nothing to schedule.
class DefenceManager : public engine::Component {
 public:
  void Init() { initialized_ = true; }
  // The captured kiosks draw new defence gangs; none is captured.
  void RegenerateDefenceGangs() { ++defenceRegenerations_; }

  bool IsInitialized() const { return initialized_; }
  int DefenceRegenerations() const { return defenceRegenerations_; }

 private:
  bool initialized_ = false;
  int defenceRegenerations_ = 0;
};
