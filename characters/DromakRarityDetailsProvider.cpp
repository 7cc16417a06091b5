/*
 * Answers rank, level, price and merge questions from one config row per rarity. InitializeConfig
 * has to run first: it normalizes the rows and fills the map that GetCardData reads. Rank and
 * level caps go through GetMaxRank and GetMaxLevelForRank, which pick the rank-up table or the
 * rarity row, and the remaining checks build on those two. Until rows are loaded, each rarity is
 * answered from an empty default row.
 */
#include "characters/DromakRarityDetailsProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "characters/DromakCard.h"
#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "economy/currency/Economy.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "engine/text/Text.h"

namespace {

// Second half of the WarnOnce key, so different gaps of one rarity are each logged.
enum Gap { NoRow = 0, ShortMergeList = 1, MaxRankBelowOne = 2 };

}  // namespace

DromakRarityDetails DromakRarityDetails::Normalized() const {
  DromakRarityDetails row = *this;
  // A multiplier of 0 would make every price from the first multiplied rank lose its whole amount.
  if (row.SeedsRankMultiplier <= 0) row.SeedsRankMultiplier = 1.0f;
  if (row.SeedsRankMultiplierFromRank < 1) row.SeedsRankMultiplierFromRank = 2;
  // The list is rebuilt from the text, so normalizing a row twice does not append twice. The text
  // "2,4" gives {0, 2, 4}.
  row.CardsForMergeRequiredByRank = {0};
  if (cardsForMergeRequired.empty()) return row;
  for (const std::string& part : engine::text::Split(cardsForMergeRequired, U',')) {
    std::int32_t count = 0;
    if (!engine::TryParseInt32(part, engine::CultureInfo::Invariant(), count)) {
      engine::Log::Error(fmt::format("[DromakRarityDetailsProvider] {0}: merge count \"{1}\" is not a number",
                                     engine::Enum::ToString(Rarity), part));
      // The bad part still takes its place in the list; skipping it would shift the later counts
      // to lower ranks.
      count = INT32_MAX;
    }
    row.CardsForMergeRequiredByRank.push_back(count);
  }
  return row;
}

DromakRarityDetailsProvider::DromakRarityDetailsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                                         std::shared_ptr<ICharacterRankUpProvider> rankUpProvider,
                                                         std::shared_ptr<IDromakShardsActiveMarker> shardsActive)
    : remoteConfigs(std::move(remoteConfigs)),
      rankUpProvider(std::move(rankUpProvider)),
      shardsActive(std::move(shardsActive)) {}

void DromakRarityDetailsProvider::InitializeConfig() {
  // Both containers are emptied before the lookup, so a missing table leaves no rows from an
  // earlier load. References handed out by GetCardData do not survive this call.
  data.clear();
  dromakRarityMap.clear();
  const auto table = remoteConfigs->GetData<std::vector<DromakRarityDetails>>(ERemoteConfigs::DromakRarityDetails);
  if (!table) {
    engine::Log::Error("[DromakRarityDetailsProvider] Config DromakRarityDetails is missing");
    return;
  }
  for (const DromakRarityDetails& raw : *table) {
    data.push_back(raw.Normalized());
    // A rarity listed twice keeps its first row.
    dromakRarityMap.emplace(raw.Rarity, data.back());
  }
}

void DromakRarityDetailsProvider::WarnOnce(ERarity rarity, int what, const std::string& text) const {
  // insert reports true only for a new pair. The set is not cleared by InitializeConfig, so a
  // reload does not repeat a message.
  if (_warned.insert({rarity, what}).second) engine::Log::Error("[DromakRarityDetailsProvider] " + text);
}

const DromakRarityDetails& DromakRarityDetailsProvider::GetCardData(ERarity rarity) const {
  // Static, because the method returns a reference that must outlive the call.
  static const DromakRarityDetails kNone{};
  const auto it = dromakRarityMap.find(rarity);
  if (it != dromakRarityMap.end()) return it->second;
  WarnOnce(rarity, NoRow, fmt::format("No row for rarity {0}", engine::Enum::ToString(rarity)));
  return kNone;
}

// The marker alone is not enough: while the rank-up table has no data, the caps still come from
// the rarity rows.
bool DromakRarityDetailsProvider::RankUpTableInUse() const { return shardsActive && rankUpProvider->HasData(); }

std::int32_t DromakRarityDetailsProvider::GetMaxRank(ERarity rarity) const {
  const std::int32_t max = RankUpTableInUse() ? rankUpProvider->GetMaxRank() : GetCardData(rarity).MaxRank;
  if (max >= 1) return max;
  WarnOnce(rarity, MaxRankBelowOne,
           fmt::format("Max rank {0} of rarity {1} is below 1: 1 is used", max, engine::Enum::ToString(rarity)));
  return 1;
}

std::int32_t DromakRarityDetailsProvider::GetMaxLevelForRank(std::int32_t rank, ERarity rarity) const {
  // GetMaxRank is at least 1, which keeps the clamp bounds in order. With LevelPerRank 10 and max
  // rank 5, rank 3 gives 30, rank 9 gives 50 and rank 0 gives 10.
  const std::int32_t clamped = std::clamp(rank, 1, GetMaxRank(rarity));
  if (RankUpTableInUse()) return rankUpProvider->GetMaxLevelForRank(clamped);
  return clamped * GetCardData(rarity).LevelPerRank;
}

std::int32_t DromakRarityDetailsProvider::GetMaxLevelForRank(const DromakCard& card) const {
  return GetMaxLevelForRank(card.rank, card.Rarity());
}

std::int32_t DromakRarityDetailsProvider::GetMaxLevel(ERarity rarity) const {
  return GetMaxLevelForRank(GetMaxRank(rarity), rarity);
}

bool DromakRarityDetailsProvider::IsMaxLevel(const DromakCard& card) const {
  return card.level >= GetMaxLevelForRank(card);
}

bool DromakRarityDetailsProvider::IsMaxRank(std::int32_t rank, ERarity rarity) const {
  return rank >= GetMaxRank(rarity);
}

std::int32_t DromakRarityDetailsProvider::GetRankFromLevel(std::int32_t level, ERarity rarity) const {
  const std::int32_t maxRank = GetMaxRank(rarity);
  // Finds the first rank whose cap reaches the level. With caps of 10 per rank, level 10 is rank 1
  // and level 11 is rank 2; a level above every cap gets the last rank.
  for (std::int32_t rank = 1; rank < maxRank; ++rank)
    if (GetMaxLevelForRank(rank, rarity) >= level) return rank;
  return maxRank;
}

CurrencyContainer DromakRarityDetailsProvider::CalculateUpgradeCost(std::int32_t level, ERarity rarity) const {
  const DromakRarityDetails& row = GetCardData(rarity);
  // The price uses the rank that the next level belongs to, so the step across a rank's cap
  // already costs the higher rank's rate.
  const std::int32_t rank = GetRankFromLevel(level + 1, rarity);
  // The first multiplied rank has exponent 1. Starting from rank 2, ranks 1, 2 and 3 give
  // exponents 0, 1 and 2.
  const double factor =
      std::pow(static_cast<double>(row.SeedsRankMultiplier), std::max(0, rank - row.SeedsRankMultiplierFromRank + 1));
  // The bracketed sum is whole seeds, as the table's integers give it; wide so that no level overflows it.
  const std::int64_t linear =
      static_cast<std::int64_t>(row.StartSeedsToUpgrade) + static_cast<std::int64_t>(level) * row.SeedsPerLevel;
  const double raw =
      factor * (std::pow(static_cast<double>(level), static_cast<double>(row.PercentSeedsCostStep)) +
                static_cast<double>(linear));
  // Rounds down to a multiple of 5. At level 10 with start 103, 20 seeds per level, exponent 2 and
  // factor 1.5, the sum is 100 + 303 = 403, raw is 604.5 and the price is 600.
  const double cost = std::floor(raw / 5.0) * 5.0;
  // The upper bound is the largest multiple of 5 that fits in 32 bits, so the cast below stays in
  // range.
  const double bounded = std::isfinite(cost) ? std::clamp(cost, 0.0, 2147483645.0) : 0.0;
  return CurrencyContainer::Seeds(static_cast<std::int32_t>(bounded));
}

bool DromakRarityDetailsProvider::CanBeUpgraded(const DromakCard& card) const {
  return Economy::CanBuy(CalculateUpgradeCost(card.level, card.Rarity())) && card.level != GetMaxLevelForRank(card);
}

bool DromakRarityDetailsProvider::CanBeMerged(const DromakCard& card) const {
  if (shardsActive) return false;
  const ERarity rarity = card.Rarity();
  // Tested before the list, so a card already at its last rank is not reported as a gap in the
  // merge list.
  if (card.rank >= GetMaxRank(rarity)) return false;
  const auto& required = GetCardData(rarity).CardsForMergeRequiredByRank;
  const std::int64_t next = static_cast<std::int64_t>(card.rank) + 1;
  if (next < 0 || next >= static_cast<std::int64_t>(required.size())) {
    WarnOnce(rarity, ShortMergeList,
             fmt::format("The merge list of rarity {0} has no entry for rank {1}", engine::Enum::ToString(rarity), next));
    return false;
  }
  // With the list {0, 2, 4}, a rank 1 card looks at entry 2 and needs a count of 4.
  return card.count >= required[static_cast<std::size_t>(next)];
}
