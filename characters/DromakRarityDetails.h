#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ERarity.h"
#include "engine/serialization/Record.h"

// The progression row of one rarity (config DromakRarityDetails): the merge-mode rank and level caps, the
// seeds price of a level-up and the copies a merge needs.
struct DromakRarityDetails {
  ERarity Rarity = ERarity::Common;
  std::int32_t MaxRank = 0;
  // Merge mode: the level cap of a rank is rank x LevelPerRank.
  std::int32_t LevelPerRank = 0;
  std::int32_t StartSeedsToUpgrade = 0;
  // The exponent of the level term of the seeds price.
  float PercentSeedsCostStep = 0;
  std::int32_t SeedsPerLevel = 0;
  float SeedsRankMultiplier = 1.0f;
  std::int32_t SeedsRankMultiplierFromRank = 2;
  // Entry r: the copies needed to merge up to rank r; entry 0 is 0.
  std::vector<std::int32_t> CardsForMergeRequiredByRank{0};
  // The comma text the list is read from, as the table stores it.
  std::string cardsForMergeRequired;

  // The row as the rules read it: a multiplier not above 0 becomes 1, a first rank below 1 becomes 2, and
  // the merge list is 0 followed by each comma part as a whole integer (a part that is not one is logged
  // and needs more copies than anyone holds).
  DromakRarityDetails Normalized() const;

  using DromakRecordType = DromakRarityDetails;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("rarity", &DromakRarityDetails::Rarity);
    b.Add("maxRank", &DromakRarityDetails::MaxRank);
    b.Add("levelPerRank", &DromakRarityDetails::LevelPerRank);
    b.Add("startSeedsToUpgrade", &DromakRarityDetails::StartSeedsToUpgrade);
    b.Add("percentSeedsCostStep", &DromakRarityDetails::PercentSeedsCostStep);
    b.Add("seedsPerLevel", &DromakRarityDetails::SeedsPerLevel);
    b.Add("seedsRankMultiplier", &DromakRarityDetails::SeedsRankMultiplier);
    b.Add("seedsRankMultiplierFromRank", &DromakRarityDetails::SeedsRankMultiplierFromRank);
    b.Add("cardsForMergeRequired", &DromakRarityDetails::cardsForMergeRequired);
  }
};
