#pragma once

#include <cstdint>

// The rank-up table of shards mode. A rank's row is the one at position rank - 1, clamped into the table;
// without rows every read answers a row of zeros.
class ICharacterRankUpProvider {
 public:
  virtual ~ICharacterRankUpProvider() = default;
  virtual bool HasData() const = 0;
  // Always 4: segments 0 to 4, the fifth step leads to the next rank.
  virtual std::int32_t SegmentsPerRank() const = 0;
  // Rows + 1; 0 without rows.
  virtual std::int32_t GetMaxRank() const = 0;
  virtual std::int32_t GetMaxLevelForRank(std::int32_t rank) const = 0;
  // The shards of the step leaving the segment; 0 for a segment outside 0..4.
  virtual std::int32_t GetStepCost(std::int32_t rank, std::int32_t rankSegment) const = 0;
  // The shards still needed from the position to the max rank.
  virtual std::int32_t GetTotalCostToMaxRank(std::int32_t rank, std::int32_t rankSegment) const = 0;
  virtual float GetSegmentRankUpMod(std::int32_t rank) const = 0;
  virtual float GetRankUpPowerMod(std::int32_t rank) const = 0;
};
