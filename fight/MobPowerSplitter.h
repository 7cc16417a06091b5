#pragma once

#include <memory>

#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromakTemplatesProvider.h"
#include "engine/di/Deps.h"
#include "fight/IMobPowerSplitter.h"

// Splits a target power between level and rank. Without shard progression (or without rank-up rows) the
// level alone carries it; otherwise half goes to the level and half to the rank, the level's share shrinking
// in steps of 0.05 until the level fits under its rank's cap. Draws nothing: the same input gives the
// same split.
class MobPowerSplitter final : public IMobPowerSplitter {
 public:
  static constexpr float DefaultLevelShare = 0.5f;
  static constexpr float LevelShareShiftStep = 0.05f;
  static constexpr std::int32_t FirstLevel = 1;
  static constexpr std::int32_t FirstRank = 1;

  using Inject = engine::di::Deps<IDromakTemplatesProvider, ICharacterRankUpProvider, IDromakRarityDetailsProvider,
                                  engine::di::Optional<IDromakShardsActiveMarker>>;
  using Interfaces = engine::di::Implements<IMobPowerSplitter>;

  MobPowerSplitter(std::shared_ptr<IDromakTemplatesProvider> templates,
                   std::shared_ptr<ICharacterRankUpProvider> rankUp,
                   std::shared_ptr<IDromakRarityDetailsProvider> rarityDetails,
                   std::shared_ptr<IDromakShardsActiveMarker> shardsMarker);

  MobPowerSplit SplitPower(std::int32_t dromakId, ERarity rarity, std::int32_t targetPower) const override;

 private:
  MobPowerSplit BuildSplitFromLevelOnly(std::int32_t dromakId, ERarity rarity, std::int32_t targetPower) const;
  MobPowerSplit BuildSplit(std::int32_t dromakId, std::int32_t targetPower, float levelShare,
                           std::int32_t basePower) const;
  // (rank, segment) of the rank part; the segment lies in [0, SegmentsPerRank].
  MobPowerSplit ResolveRank(std::int32_t dromakId, std::int32_t rankPower, std::int32_t basePower) const;

  std::shared_ptr<IDromakTemplatesProvider> _templates;
  std::shared_ptr<ICharacterRankUpProvider> _rankUp;
  std::shared_ptr<IDromakRarityDetailsProvider> _rarityDetails;
  std::shared_ptr<IDromakShardsActiveMarker> _shardsMarker;
};
