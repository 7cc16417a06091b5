#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/IDromakLocalizationProvider.h"
#include "engine/di/Deps.h"
#include "fight/GangStrategyRules.h"
#include "fight/IBossDataProvider.h"
#include "fight/IMapGangPowerDataProvider.h"
#include "worldmap/districts/IDistrictsStorage.h"

// The district boss's gang: the boss row's presets at its power factor times the player's maximum power,
// capped by the district's boss cap; each Boss member aims at BossPowerFactor times the average share,
// capped as well. A saved lineup is rebuilt at its saved power.
class BossfightMobStrategy final {
 public:
  using Inject = engine::di::Deps<IBossDataProvider, IMapGangPowerDataProvider, IDistrictsStorage,
                                  IMobGenerationFacade, IDromakLocalizationProvider>;

  BossfightMobStrategy(std::shared_ptr<IBossDataProvider> bosses,
                       std::shared_ptr<IMapGangPowerDataProvider> mapGangPower,
                       std::shared_ptr<IDistrictsStorage> districts, std::shared_ptr<IMobGenerationFacade> facade,
                       std::shared_ptr<IDromakLocalizationProvider> localization);

  MobData Generate(const std::vector<std::string>& presetIds);
  MobData GenerateFromInfo(const MobInfo& savedInfo);

  // The target of one member: a Boss member's share times the row's BossPowerFactor, within the boss cap.
  std::int32_t AdjustMobsterPower(std::int32_t powerPerMobster, ERarity rarity);

  gang_strategy::MaxPowerSource MaxPlayerPower = gang_strategy::DefaultMaxPowerSource();

 private:
  MobData Build(const GangEntries& entries, std::int32_t power);
  std::string BossNameKey(const GangEntries& entries) const;
  std::shared_ptr<const BossData> Row() const;

  std::shared_ptr<IBossDataProvider> _bosses;
  std::shared_ptr<IMapGangPowerDataProvider> _mapGangPower;
  std::shared_ptr<IDistrictsStorage> _districts;
  std::shared_ptr<IMobGenerationFacade> _facade;
  std::shared_ptr<IDromakLocalizationProvider> _localization;
};
