#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fight/MobData.h"

// Makes the enemy gangs of the board's fights.
class IMobGenerationService {
 public:
  virtual ~IMobGenerationService() = default;
  // A new gang for a fight-tile attack.
  virtual MobData GenerateForAttack() = 0;
  // A new gang holding a neutral kiosk, built from the kiosk's gang presets.
  virtual MobData GenerateForClaim(const std::vector<std::string>& presetIds, std::string_view kioskId) = 0;
  // A new gang holding a captured kiosk.
  virtual MobData GenerateForDefence() = 0;
};
