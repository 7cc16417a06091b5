#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fight/MobData.h"
#include "fight/MobInfo.h"

// The one entry that builds an enemy gang for each fight type.
class IMobGenerationService {
 public:
  virtual ~IMobGenerationService() = default;
  // A new gang for a fight-tile attack.
  virtual MobData GenerateForAttack() = 0;
  // A new gang the board defence places on a captured kiosk.
  virtual MobData GenerateForDefence() = 0;
  // A fresh district boss gang from the boss row's presets.
  virtual MobData GenerateForBossfight(const std::vector<std::string>& presetIds) = 0;
  // The saved boss lineup rebuilt at its saved power.
  virtual MobData GenerateForBossfightFromInfo(const MobInfo& savedInfo) = 0;
  // A new gang holding a neutral kiosk, built from the kiosk's gang presets.
  virtual MobData GenerateForClaim(const std::vector<std::string>& presetIds, std::string_view kioskId) = 0;
  virtual MobData GenerateForRaid(const std::vector<std::string>& presetIds, std::int32_t power) = 0;
  // None when the enemy pool cannot field a team.
  virtual std::optional<MobData> GenerateForPvp(std::int32_t targetPower) = 0;
  // None when no saved member resolves.
  virtual std::optional<MobData> GenerateForPvpFromInfo(const MobInfo& savedInfo) = 0;
};
