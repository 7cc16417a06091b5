#pragma once

#include <memory>

#include "config/IMiscInfoDataProvider.h"
#include "engine/di/Deps.h"
#include "fight/GangStrategyRules.h"

// The gangs the board defence sends against the player's kiosks: random unlocked enemies at
// DefencePowerFactor times the player's maximum power.
class DefenceMobStrategy final {
 public:
  using Inject = engine::di::Deps<IMiscInfoDataProvider, IMobGenerationFacade>;

  DefenceMobStrategy(std::shared_ptr<IMiscInfoDataProvider> misc, std::shared_ptr<IMobGenerationFacade> facade);

  MobData Generate();

  gang_strategy::MaxPowerSource MaxPlayerPower = gang_strategy::DefaultMaxPowerSource();

 private:
  gang_strategy::PositiveFactors _factors;
  std::shared_ptr<IMobGenerationFacade> _facade;
};
