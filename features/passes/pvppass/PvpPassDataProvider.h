#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "features/passes/pvppass/IPvpPassDataProvider.h"
#include "features/passes/pvppass/IPvpPassMainDataProvider.h"
#include "features/passes/pvppass/IPvpPassRewardDataProvider.h"

// The one face of the PvP pass's tables: the levels and bonus of the reward table, the level price and the
// three products of the main table, and the two reward lines the pass engine stores.
class PvpPassDataProvider final : public IPvpPassDataProvider {
 public:
  using Inject = engine::di::Deps<IPvpPassMainDataProvider, IPvpPassRewardDataProvider>;
  using Interfaces =
      engine::di::Implements<IBattlePassDataProvider, IConfigDataProviderInitializer, IPvpPassDataProvider>;

  static constexpr std::int32_t LineCount = 2;

  PvpPassDataProvider(std::shared_ptr<IPvpPassMainDataProvider> main,
                      std::shared_ptr<IPvpPassRewardDataProvider> rewards)
      : _main(std::move(main)), _rewards(std::move(rewards)) {}

  void InitializeConfig() override {}

  const std::vector<PvpPassLevelData>& GetLevels() override { return _rewards->GetLevels(); }
  std::int32_t GetMaxLevel() override { return static_cast<std::int32_t>(GetLevels().size()); }
  std::int32_t GetBonusPoints() const override { return _rewards->GetBonusPoints(); }
  std::string GetBonusReward() const override { return _rewards->GetBonusReward(); }
  std::int32_t GetPaylablePoints() const override;
  ShopData GetPremiumShopData() const override;
  ShopData GetPassPlusShopData() const override;
  ShopData GetUpgradeShopData() const override;

  // Free then premium, one reward per level with the running Points total as its requirement.
  std::vector<BattlePassLineSavingModel> GetBattlePassLines() override;
  // Premium, pass plus, upgrade.
  std::vector<ShopData> GetAllShopProducts() override;

  // A reward text as an id: its comma-separated pieces trimmed, empty pieces dropped.
  static std::string NormalizeRewardId(const std::string& text);

 private:
  ShopData ProductRecord(EPvpPassMainType key) const;

  std::shared_ptr<IPvpPassMainDataProvider> _main;
  std::shared_ptr<IPvpPassRewardDataProvider> _rewards;
};
