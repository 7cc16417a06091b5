#pragma once

#include <cstdint>

#include "core/ERarity.h"
#include "economy/currency/CurrencyContainer.h"

struct DromakCard;
struct DromakRarityDetails;

// The progression rules of a rarity: rank and level caps, the seeds price of a level-up and the merge
// check. In shards mode with rank-up rows, caps and the max rank come from the rank-up table.
class IDromakRarityDetailsProvider {
 public:
  virtual ~IDromakRarityDetailsProvider() = default;
  // The rarity's row; a row of zeros (logged once) for a rarity without one.
  virtual const DromakRarityDetails& GetCardData(ERarity rarity) const = 0;
  // The next level's seeds are affordable and the card is not at its rank's cap.
  virtual bool CanBeUpgraded(const DromakCard& card) const = 0;
  // The level cap at the max rank.
  virtual std::int32_t GetMaxLevel(ERarity rarity) const = 0;
  virtual std::int32_t GetMaxLevelForRank(const DromakCard& card) const = 0;
  // The cap of the rank clamped into 1..max rank.
  virtual std::int32_t GetMaxLevelForRank(std::int32_t rank, ERarity rarity) const = 0;
  // At least 1.
  virtual std::int32_t GetMaxRank(ERarity rarity) const = 0;
  virtual bool IsMaxLevel(const DromakCard& card) const = 0;
  virtual bool IsMaxRank(std::int32_t rank, ERarity rarity) const = 0;
  virtual std::int32_t CalculateLevelFromRank(const DromakCard& card) const = 0;
  // The lowest rank whose cap reaches the level; the max rank when none below it does.
  virtual std::int32_t GetRankFromLevel(std::int32_t level, ERarity rarity) const = 0;
  // The seeds of the step from `level` to `level + 1`, a multiple of 5 rounded down.
  virtual CurrencyContainer CalculateUpgradeCost(std::int32_t level, ERarity rarity) const = 0;
  // Merge mode only: below the max rank with the copies the next rank needs.
  virtual bool CanBeMerged(const DromakCard& card) const = 0;
};
