#pragma once

#include <cstdint>

#include "core/playevents/EStatType.h"

struct DromakCard;

// The rank-adjusted Power, HP, Damage and eDPS of a card: in shards mode every rank step adds a share of
// the level-1 value; in merge mode rank adds nothing.
class IDromakPowerCalculator {
 public:
  virtual ~IDromakPowerCalculator() = default;
  // Power, HP, Damage and EDPS.
  virtual bool IsRankAffected(EStatType type) const = 0;
  // The curve value at the card's level plus the rank bonus; 0 (logged) without a template or curve.
  virtual std::int32_t CalculateStat(const DromakCard& card, EStatType type) const = 0;
  virtual std::int32_t CalculatePower(const DromakCard& card) const = 0;
  // 0 (logged) when no template has the id.
  virtual std::int32_t CalculatePower(std::int32_t dromakId, std::int32_t level, std::int32_t rank,
                                      std::int32_t rankSegment) const = 0;
  // The stat at the card's level one rank step further (unchanged at the max rank's last segment).
  virtual std::int32_t CalculateStatAfterNextRankStep(const DromakCard& card, EStatType type) const = 0;
};
