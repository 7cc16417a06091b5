#pragma once

#include <memory>

#include "config/IMiscInfoDataProvider.h"
#include "engine/di/Deps.h"
#include "characters/IGangPresetDataProvider.h"
#include "features/offers/IOfferBattleConditionsStorage.h"
#include "fight/GangStrategyRules.h"
#include "fight/IBossController.h"
#include "fight/IBossDataProvider.h"
#include "fight/IFightEntrance.h"
#include "fight/IFightStorage.h"
#include "fight/IMobGenerationService.h"
#include "goals/IAnnouncementManager.h"

// The district boss: its banner, its lineup generated and saved in the fight save, and its fight, which
// reuses the saved lineup while it still matches the row's presets and stays within the cap (a stronger one
// is rebuilt at the cap times BossPowerCorrectionFactor and saved).
class BossController final : public IBossController, public std::enable_shared_from_this<BossController> {
 public:
  using Inject = engine::di::Deps<IBossDataProvider, IFightStorage, IOfferBattleConditionsStorage, IMobGenerationService,
                                  IMiscInfoDataProvider, engine::di::Optional<IAnnouncementManager>,
                                  IGangPresetDataProvider, engine::di::Optional<IFightEntrance>>;
  using Interfaces = engine::di::Implements<IBossController>;

  BossController(std::shared_ptr<IBossDataProvider> bossDataProvider, std::shared_ptr<IFightStorage> fightStorage,
                 std::shared_ptr<IOfferBattleConditionsStorage> battleConditionsStorage,
                 std::shared_ptr<IMobGenerationService> mobGenerationService,
                 std::shared_ptr<IMiscInfoDataProvider> miscInfoProvider,
                 std::shared_ptr<IAnnouncementManager> announcementManager,
                 std::shared_ptr<IGangPresetDataProvider> gangPresetDataProvider,
                 std::shared_ptr<IFightEntrance> fightEntrance);

  void ShowBossAnnouncement(std::int32_t mapId) override;
  void GenerateBoss(std::int32_t mapId) override;
  void StartBossFight(std::int32_t mapId) override;

  // The saved lineup has the row's entry count and every fixed override id of its presets.
  bool IsValidSavedLineup(const MobInfo* saved, const BossData& row) const;

  gang_strategy::MaxPowerSource MaxPlayerPower = gang_strategy::DefaultMaxPowerSource();

 private:
  MobData GenerateAndSave(const BossData& row);

  std::shared_ptr<IBossDataProvider> _bossDataProvider;
  std::shared_ptr<IFightStorage> _fightStorage;
  std::shared_ptr<IOfferBattleConditionsStorage> _battleConditionsStorage;
  std::shared_ptr<IMobGenerationService> _mobGenerationService;
  gang_strategy::PositiveFactors _factors;
  std::shared_ptr<IAnnouncementManager> _announcementManager;
  std::shared_ptr<IGangPresetDataProvider> _gangPresetDataProvider;
  std::shared_ptr<IFightEntrance> _fightEntrance;
};
