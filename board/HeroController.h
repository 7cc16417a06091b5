#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/HeroData.h"
#include "board/IHeroController.h"
#include "engine/di/Deps.h"

class IEnergyController;
class IHeroProvider;
class IPlayerStatsStorage;
class IPremiumDataProvider;
class IPremiumService;

// Turns the player's experience into a hero level by the hero level table, answers what each level
// gives, and grants the starting energy and money on the very first game entry.
class HeroController final : public IHeroController {
 public:
  using Inject = engine::di::Deps<IHeroProvider, IPlayerStatsStorage, engine::di::Lazy<IEnergyController>,
                                  engine::di::Optional<IPremiumService>, engine::di::Optional<IPremiumDataProvider>>;
  using Interfaces = engine::di::Implements<IHeroController>;

  HeroController(std::shared_ptr<IHeroProvider> heroProvider, std::shared_ptr<IPlayerStatsStorage> playerStats,
                 engine::di::Lazy<IEnergyController> energyController, std::shared_ptr<IPremiumService> premium,
                 std::shared_ptr<IPremiumDataProvider> premiumData);

  // The Level of the last row in table order whose Exp is at most `experience`; 0 when none is.
  static std::int32_t GetHeroLevel(const std::vector<HeroData>& rows, std::int32_t experience);

  void Init() override;
  std::int32_t GetCurrentHeroLevel() const override;
  HeroLevelInfoData GetHeroInfo(std::int32_t level) const override;
  HeroLevelInfoData GetCurrentHeroInfo() const override { return GetHeroInfo(GetCurrentHeroLevel()); }
  std::int32_t GetHeroLevelsCount() const override;

 private:
  std::shared_ptr<IHeroProvider> _heroProvider;
  std::shared_ptr<IPlayerStatsStorage> _playerStats;
  engine::di::Lazy<IEnergyController> _energyController;
  std::shared_ptr<IPremiumService> _premium;
  std::shared_ptr<IPremiumDataProvider> _premiumData;
};
