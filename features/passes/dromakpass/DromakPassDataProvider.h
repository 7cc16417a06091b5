#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Deps.h"
#include "features/passes/IBattlePassDataProvider.h"
#include "features/passes/dromakpass/IDromakPassDataProvider.h"
#include "features/passes/dromakpass/IDromakPassMainDataProvider.h"
#include "features/passes/dromakpass/IDromakPassRewardDataProvider.h"

// The pass's data for the controller and the pass engine: the line template (free line 0, pass line 1,
// one reward per season level with the running BPexp total as its requirement, built once per run) and
// the three products' shop records.
class DromakPassDataProvider final : public IDromakPassDataProvider {
 public:
  using Inject = engine::di::Deps<IDromakPassMainDataProvider, IDromakPassRewardDataProvider>;
  using Interfaces =
      engine::di::Implements<IDromakPassDataProvider, IBattlePassDataProvider, IConfigDataProviderInitializer>;

  DromakPassDataProvider(std::shared_ptr<IDromakPassMainDataProvider> main,
                         std::shared_ptr<IDromakPassRewardDataProvider> rewards)
      : _main(std::move(main)), _rewards(std::move(rewards)) {}

  void InitializeConfig() override {}

  std::int32_t GetPaylableBPexp() const override;
  std::int32_t GetDailyQuestLimit() const override;
  std::int32_t GetDailyDuration() const override;
  std::int32_t GetWeeklyQuestLimit() const override;
  std::int32_t GetWeeklyDuration() const override;
  std::int32_t GetSeasonalQuestLimit() const override;
  std::int32_t GetUnlockCondition() const override;
  float GetPassPlusExpBoost() const override;
  std::int32_t GetPassPlusExpBonus() const override;
  ShopData GetPremiumShopData() const override;
  ShopData GetPassPlusShopData() const override;
  ShopData GetUpgradeShopData() const override;
  std::int32_t GetBonusBPexp() override { return _rewards->GetBonusBPexp(); }
  std::string GetBonusReward() override { return _rewards->GetBonusReward(); }
  std::optional<DromakPassLevelData> GetLevelData(std::int32_t level) override { return _rewards->GetLevelData(level); }
  std::int32_t GetMaxLevel() override { return _rewards->GetMaxLevel(); }

  std::vector<BattlePassLineSavingModel> GetBattlePassLines() override;
  // Regular pass, pass plus, upgrade.
  std::vector<ShopData> GetAllShopProducts() override;

 private:
  ShopData ShopRecord(EDromakPassMainType key) const;

  std::shared_ptr<IDromakPassMainDataProvider> _main;
  std::shared_ptr<IDromakPassRewardDataProvider> _rewards;
  std::optional<std::vector<BattlePassLineSavingModel>> _lineTemplate;
};
