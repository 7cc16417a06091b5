#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/IBuildingsDataProvider.h"
#include "config/IMiscInfoDataProvider.h"
#include "engine/di/Deps.h"
#include "fight/GangStrategyRules.h"
#include "fight/IMapGangPowerDataProvider.h"
#include "worldmap/districts/IDistrictsStorage.h"

// The gang guarding a neutral kiosk: the kiosk's presets at its power factor times the player's maximum
// power, capped by the district's claim cap with its random spread.
class ClaimMobStrategy final {
 public:
  using Inject = engine::di::Deps<IBuildingsDataProvider, IMapGangPowerDataProvider, IDistrictsStorage,
                                  IMobGenerationFacade, IMiscInfoDataProvider>;

  ClaimMobStrategy(std::shared_ptr<IBuildingsDataProvider> buildings,
                   std::shared_ptr<IMapGangPowerDataProvider> mapGangPower,
                   std::shared_ptr<IDistrictsStorage> districts, std::shared_ptr<IMobGenerationFacade> facade,
                   std::shared_ptr<IMiscInfoDataProvider> misc);

  MobData Generate(const std::vector<std::string>& presetIds, std::string_view kioskId);

  gang_strategy::MaxPowerSource MaxPlayerPower = gang_strategy::DefaultMaxPowerSource();

 private:
  std::int32_t LimitTotalPower(std::int32_t power);

  std::shared_ptr<IBuildingsDataProvider> _buildings;
  std::shared_ptr<IMapGangPowerDataProvider> _mapGangPower;
  std::shared_ptr<IDistrictsStorage> _districts;
  std::shared_ptr<IMobGenerationFacade> _facade;
  std::shared_ptr<IMiscInfoDataProvider> _misc;
};
