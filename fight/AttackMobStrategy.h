#pragma once

#include <functional>
#include <memory>

#include "config/IMiscInfoDataProvider.h"
#include "engine/di/Deps.h"
#include "fight/FightData.h"
#include "fight/GangStrategyRules.h"
#include "fight/IFightDataProvider.h"
#include "fight/IFightStorage.h"
#include "worldmap/districts/IDistrictsStorage.h"

// The gang of a board fight tile: random unlocked enemies, as many as the roster holds up to five, at a
// power that follows the player's recent results. Keeps the losing streak in the fight save.
class AttackMobStrategy final {
 public:
  using Inject = engine::di::Deps<IFightStorage, IFightDataProvider, IDistrictsStorage, IMiscInfoDataProvider,
                                  IMobGenerationFacade>;

  AttackMobStrategy(std::shared_ptr<IFightStorage> fightStorage, std::shared_ptr<IFightDataProvider> fightData,
                    std::shared_ptr<IDistrictsStorage> districts, std::shared_ptr<IMiscInfoDataProvider> misc,
                    std::shared_ptr<IMobGenerationFacade> facade);

  MobData Generate();
  // The next attack power from the stored one and the previous fight; a win or a loss moves the streak.
  std::int32_t CalculatePower();

  gang_strategy::MaxPowerSource MaxPlayerPower = gang_strategy::DefaultMaxPowerSource();
  // The fight entered or finished last, or none: the board's fight record.
  std::function<const FightData*()> LastFight = BoardFightRecord;
  static const FightData* BoardFightRecord();

 private:
  std::shared_ptr<IFightStorage> _fightStorage;
  std::shared_ptr<IFightDataProvider> _fightData;
  std::shared_ptr<IDistrictsStorage> _districts;
  gang_strategy::PositiveFactors _factors;
  std::shared_ptr<IMobGenerationFacade> _facade;
};
