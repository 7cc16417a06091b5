#pragma once

#include "characters/DromakRarityDetails.h"
#include "characters/IDromakRarityDetailsProvider.h"

namespace testing_support {

// Rarity rules with no row: every cap and price is 0 and no card can be upgraded or merged; fakes override
// what their test reads.
class DromakRarityDetailsStub : public IDromakRarityDetailsProvider {
 public:
  const DromakRarityDetails& GetCardData(ERarity) const override { return row_; }
  bool CanBeUpgraded(const DromakCard&) const override { return false; }
  std::int32_t GetMaxLevel(ERarity) const override { return 0; }
  std::int32_t GetMaxLevelForRank(const DromakCard&) const override { return 0; }
  std::int32_t GetMaxLevelForRank(std::int32_t, ERarity) const override { return 0; }
  std::int32_t GetMaxRank(ERarity) const override { return 1; }
  bool IsMaxLevel(const DromakCard&) const override { return true; }
  bool IsMaxRank(std::int32_t, ERarity) const override { return true; }
  std::int32_t CalculateLevelFromRank(const DromakCard&) const override { return 0; }
  std::int32_t GetRankFromLevel(std::int32_t, ERarity) const override { return 1; }
  CurrencyContainer CalculateUpgradeCost(std::int32_t, ERarity) const override { return CurrencyContainer::Seeds(0); }
  bool CanBeMerged(const DromakCard&) const override { return false; }

 private:
  DromakRarityDetails row_;
};

}  // namespace testing_support
