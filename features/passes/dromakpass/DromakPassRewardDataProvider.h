/*
 * Serves reward data for one season, chosen on the first query and kept from then on. The query
 * methods share the copied rows and the level map, which EnsureSeasonRows fills for them.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/passes/dromakpass/IDromakPassRewardDataProvider.h"
#include "features/passes/dromakpass/IDromakPassSeasonDataProvider.h"

// A season that starts later in the run is picked up at the next start: the season's rows are chosen once.
class DromakPassRewardDataProvider final : public IDromakPassRewardDataProvider {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, IDromakPassSeasonDataProvider>;
  using Interfaces = engine::di::Implements<IDromakPassRewardDataProvider, IConfigDataProviderInitializer>;

  DromakPassRewardDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                               std::shared_ptr<IDromakPassSeasonDataProvider> seasons)
      : _remoteConfigs(std::move(remoteConfigs)), _seasons(std::move(seasons)) {}

  void InitializeConfig() override;
  std::optional<DromakPassLevelData> GetLevelData(std::int32_t level) override;
  std::int32_t GetMaxLevel() override;
  std::int32_t GetBonusBPexp() override;
  std::string GetBonusReward() override;
  const std::vector<DromakPassRewardData>& GetAllRewardData() override;

 private:
  void EnsureSeasonRows();
  // Null when no season row has a positive BonusEventID; the bonus getters then return 0 and an
  // empty string.
  const DromakPassRewardData* BonusRow();

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<IDromakPassSeasonDataProvider> _seasons;
  std::shared_ptr<const std::vector<DromakPassRewardData>> _table;
  // Set before the season and table are checked, so a first query without either leaves the rows
  // empty for this object's life.
  bool _built = false;
  std::vector<DromakPassRewardData> _seasonRows;
  // Ordered by level, so the last key is the maximum: levels 1, 2 and 5 give 5, not 3.
  std::map<std::int32_t, DromakPassLevelData> _levels;
};
