#pragma once

#include "engine/scene/Component.h"

// Least form until FightManager exists. No kiosk is captured, so there is nothing to schedule.
class DefenceManager : public engine::Component {
 public:
  void Init() { initialized_ = true; }
  // The captured kiosks draw new defence gangs; none is captured.
  void RegenerateDefenceGangs() { ++defenceRegenerations_; }

  // Least form until FightManager exists. No attack can be placed and no kiosk is ever captured.
  bool IsEnemyAttackAvailable(int) const { return false; }
  bool IsAnyCapturedKiosk() const { return false; }
  void GenerateEnemyAttack(bool) {}

  bool IsInitialized() const { return initialized_; }
  int DefenceRegenerations() const { return defenceRegenerations_; }

 private:
  bool initialized_ = false;
  int defenceRegenerations_ = 0;
};
