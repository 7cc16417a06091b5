/*
 * Turns one target power into a level, a rank and a rank segment. SplitPower is the entry: it
 * either takes the level-only path or tries successive shares, each through BuildSplit, which
 * prices the level and leaves the rest to ResolveRank. A try is accepted once the level fits under
 * the cap of the rank it came with. Lowering the level's share helps twice, as it cuts the level
 * and raises the rank.
 */
#include "fight/MobPowerSplitter.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"

MobPowerSplitter::MobPowerSplitter(std::shared_ptr<IDromakTemplatesProvider> templates,
                                   std::shared_ptr<ICharacterRankUpProvider> rankUp,
                                   std::shared_ptr<IDromakRarityDetailsProvider> rarityDetails,
                                   std::shared_ptr<IDromakShardsActiveMarker> shardsMarker)
    : _templates(std::move(templates)),
      _rankUp(std::move(rankUp)),
      _rarityDetails(std::move(rarityDetails)),
      _shardsMarker(std::move(shardsMarker)) {}

MobPowerSplit MobPowerSplitter::SplitPower(std::int32_t dromakId, ERarity rarity, std::int32_t targetPower) const {
  // The shards marker is an optional dependency: a null pointer means shard progression is off.
  if (!_shardsMarker || !_rankUp->HasData()) return BuildSplitFromLevelOnly(dromakId, rarity, targetPower);
  const std::int32_t basePower = _templates->GetStatPowerAtLevel(dromakId, FirstLevel);
  float levelShare = DefaultLevelShare;
  while (true) {
    const MobPowerSplit split = BuildSplit(dromakId, targetPower, levelShare, basePower);
    if (_rarityDetails->GetMaxLevelForRank(split.Rank, rarity) >= split.Level) return split;
    // At share 0 the whole target already pays for the rank, so there is nothing left to shift.
    // The level is cut to the cap and the loop ends.
    if (levelShare <= 0) {
      engine::Log::Warning(fmt::format("[{0}] Dromak {1}: target power exceeds the cap, level {2} trimmed at rank {3}",
                                       "MobPowerSplitter", dromakId, split.Level, split.Rank));
      return {_rarityDetails->GetMaxLevelForRank(split.Rank, rarity), split.Rank, split.RankSegment};
    }
    // The clamp makes the share land on exactly 0 despite float rounding, which the exit test
    // above depends on.
    levelShare = std::max(levelShare - LevelShareShiftStep, 0.0f);
  }
}

MobPowerSplit MobPowerSplitter::BuildSplitFromLevelOnly(std::int32_t dromakId, ERarity rarity,
                                                        std::int32_t targetPower) const {
  // The rank follows from the level here, and no segments are given.
  const std::int32_t level = std::max(FirstLevel, _templates->GetLevelFromPower(dromakId, targetPower));
  return {level, _rarityDetails->GetRankFromLevel(level, rarity), 0};
}

MobPowerSplit MobPowerSplitter::BuildSplit(std::int32_t dromakId, std::int32_t targetPower, float levelShare,
                                           std::int32_t basePower) const {
  // The fraction is dropped and the rank gets the remainder, so the parts still add up to the
  // target: 1001 at share 0.5 gives 500 for the level and 501 for the rank.
  const auto levelPower =
      static_cast<std::int32_t>(static_cast<double>(targetPower) * static_cast<double>(levelShare));
  MobPowerSplit split = ResolveRank(dromakId, targetPower - levelPower, basePower);
  split.Level = std::max(FirstLevel, _templates->GetLevelFromPower(dromakId, levelPower));
  return split;
}

// Buys ranks one at a time with power measured in multiples of the base power. With 500 power,
// base 100, 4 segments of 0.5 and a rank-up of 1, the ratio is 5 and a step costs 3. Rank 2 is
// reached with 2 left, which buys all 4 segments but not the next rank-up. The returned level is a
// placeholder that BuildSplit overwrites.
MobPowerSplit MobPowerSplitter::ResolveRank(std::int32_t dromakId, std::int32_t rankPower,
                                            std::int32_t basePower) const {
  if (basePower < 1) {
    engine::Log::Error(fmt::format("[{0}] Dromak {1} has no base power", "MobPowerSplitter", dromakId));
    return {FirstLevel, FirstRank, 0};
  }
  const std::int32_t maxRank = _rankUp->GetMaxRank();
  const std::int32_t segments = _rankUp->SegmentsPerRank();
  float ratio = static_cast<float>(rankPower) / static_cast<float>(basePower);
  std::int32_t rank = FirstRank;
  while (rank < maxRank) {
    const float segmentMod = _rankUp->GetSegmentRankUpMod(rank);
    const float stepCost = segmentMod * static_cast<float>(segments) + _rankUp->GetRankUpPowerMod(rank);
    // A step that costs nothing ends the climb; otherwise the ratio would never shrink and the
    // rank would run up to the maximum.
    if (stepCost <= 0 || ratio < stepCost) {
      const std::int32_t segment = segmentMod > 0 ? static_cast<std::int32_t>(ratio / segmentMod) : 0;
      return {FirstLevel, rank, std::clamp(segment, 0, segments)};
    }
    ratio -= stepCost;
    ++rank;
  }
  // At the top rank, leftover power is dropped and the segment stays 0.
  return {FirstLevel, maxRank, 0};
}
