#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "characters/DromakRarityDetails.h"
#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"


// The rarity rows of config DromakRarityDetails, switched to the rank-up table in shards mode. Gaps in
// the table (a rarity without a row, a merge list too short for a rank, a max rank below 1) are logged
// once each and answered safely: no merge, max rank at least 1.
class DromakRarityDetailsProvider final : public IDromakRarityDetailsProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, ICharacterRankUpProvider, engine::di::Optional<IDromakShardsActiveMarker>>;
  using Interfaces = engine::di::Implements<IDromakRarityDetailsProvider, IConfigDataProviderInitializer>;

  DromakRarityDetailsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                              std::shared_ptr<ICharacterRankUpProvider> rankUpProvider,
                              std::shared_ptr<IDromakShardsActiveMarker> shardsActive);

  void InitializeConfig() override;

  const DromakRarityDetails& GetCardData(ERarity rarity) const override;
  bool CanBeUpgraded(const DromakCard& card) const override;
  std::int32_t GetMaxLevel(ERarity rarity) const override;
  std::int32_t GetMaxLevelForRank(const DromakCard& card) const override;
  std::int32_t GetMaxLevelForRank(std::int32_t rank, ERarity rarity) const override;
  std::int32_t GetMaxRank(ERarity rarity) const override;
  bool IsMaxLevel(const DromakCard& card) const override;
  bool IsMaxRank(std::int32_t rank, ERarity rarity) const override;
  std::int32_t CalculateLevelFromRank(const DromakCard& card) const override { return GetMaxLevelForRank(card); }
  std::int32_t GetRankFromLevel(std::int32_t level, ERarity rarity) const override;
  CurrencyContainer CalculateUpgradeCost(std::int32_t level, ERarity rarity) const override;
  bool CanBeMerged(const DromakCard& card) const override;

 private:
  bool RankUpTableInUse() const;
  void WarnOnce(ERarity rarity, int what, const std::string& text) const;

  std::shared_ptr<IRemoteConfigs> remoteConfigs;
  std::shared_ptr<ICharacterRankUpProvider> rankUpProvider;
  std::shared_ptr<IDromakShardsActiveMarker> shardsActive;
  std::map<ERarity, DromakRarityDetails> dromakRarityMap;
  std::vector<DromakRarityDetails> data;
  mutable std::set<std::pair<ERarity, int>> _warned;
};
