/*
 * Serves raid difficulty data from an in-memory copy of the remote table. InitializeConfig fills
 * the rows and the const lookups only read them. Levels run from 1 to GetMaxDifficulty, while
 * TryGetConditionId counts from 0.
 */
#pragma once

#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidDifficultiesDataProvider.h"
#include "features/raids/RaidDifficultyData.h"
#include "startup/foundation/Initializables.h"

// Reads the RaidDifficulties table once and keeps its rows in ascending RaidDifficult order.
class RaidDifficultiesDataProvider final : public IRaidDifficultiesDataProvider,
                                           public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IRaidDifficultiesDataProvider, IConfigDataProviderInitializer>;

  explicit RaidDifficultiesDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  bool TryGetConditionId(std::int32_t index, std::string& conditionId) const override;
  bool TryGetRewardMultiplier(std::int32_t level, float& multiplier) const override;
  bool TryGetEnemyPowerMultiplier(std::int32_t level, float& multiplier) const override;
  // The row count is also the highest level, because levels are numbered without gaps; it is 0
  // when nothing is loaded.
  std::int32_t GetMaxDifficulty() const override { return static_cast<std::int32_t>(_rows.size()); }

 private:
  // Null when out of range. The pointer leads into _rows, so do not keep it across
  // InitializeConfig.
  const RaidDifficultyData* Level(std::int32_t level) const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<RaidDifficultyData> _rows;
};
