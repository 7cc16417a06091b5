/*
 * Declares the rank-up lookups, which share one optional table. InitializeConfig has to run before
 * they give configured values; until then they fall back to zeros.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "characters/CharacterRangUpData.h"
#include "characters/ICharacterRankUpProvider.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Reads the rank-up table in the configuration phase, ordered by rank.
class CharacterRankUpProvider final : public ICharacterRankUpProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<ICharacterRankUpProvider, IConfigDataProviderInitializer>;

  explicit CharacterRankUpProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override;

  bool HasData() const override { return dataByRank.has_value(); }
  // Four segments make a rank, yet GetStepCost knows five steps, 0 to 4, as the last one leaves
  // the full rank.
  std::int32_t SegmentsPerRank() const override { return 4; }
  std::int32_t GetMaxRank() const override;
  std::int32_t GetMaxLevelForRank(std::int32_t rank) const override { return Row(rank).CharacterMaxLevel; }
  std::int32_t GetStepCost(std::int32_t rank, std::int32_t rankSegment) const override;
  std::int32_t GetTotalCostToMaxRank(std::int32_t rank, std::int32_t rankSegment) const override;
  float GetSegmentRankUpMod(std::int32_t rank) const override { return Row(rank).SegmentRankUpMod; }
  float GetRankUpPowerMod(std::int32_t rank) const override { return Row(rank).RankUpPowerMod; }

 private:
  // The reference points into dataByRank or to a static default row, so do not keep it across
  // InitializeConfig.
  const CharacterRangUpData& Row(std::int32_t rank) const;

  std::shared_ptr<IRemoteConfigs> remoteConfigs;
  // Either unset or non-empty: an empty table is rejected on load, which Row's clamp relies on.
  std::optional<std::vector<CharacterRangUpData>> dataByRank;
};
