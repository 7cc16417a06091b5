/*
 * Computes card stats as a level curve value plus a rank bonus. The public methods find the
 * template and its curve, and StatAt joins the two parts, taking the bonus factor from
 * RankMultiplier. A missing template or curve is logged and gives 0. The last calculator built
 * registers itself in a static pointer, which does not own it.
 */
#include "characters/DromakPowerCalculator.h"

#include <fmt/format.h>

#include <cmath>

#include "characters/DromakCard.h"
#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromakTemplatesProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "ui/StatContainers.h"

DromakPowerCalculator* DromakPowerCalculator::instance_ = nullptr;

DromakPowerCalculator::DromakPowerCalculator(engine::di::Lazy<IDromakTemplatesProvider> templatesProvider,
                                             std::shared_ptr<ICharacterRankUpProvider> rankUpProvider,
                                             std::shared_ptr<IDromakShardsActiveMarker> shardsActive)
    : templatesProvider(std::move(templatesProvider)),
      rankUpProvider(std::move(rankUpProvider)),
      shardsActive(std::move(shardsActive)) {
  instance_ = this;
}

DromakPowerCalculator::~DromakPowerCalculator() {
  // A newer calculator may already have taken the slot, so one that is no longer registered must
  // leave the pointer alone.
  if (instance_ == this) instance_ = nullptr;
}

bool DromakPowerCalculator::IsRankAffected(EStatType type) const {
  return type == EStatType::Power || type == EStatType::HP || type == EStatType::Damage || type == EStatType::EDPS;
}

float DromakPowerCalculator::RankMultiplier(std::int32_t rank, std::int32_t rankSegment) const {
  if (!shardsActive || !rankUpProvider->HasData()) return 0;
  float sum = 0;
  // Each finished rank counts four full segments plus its own rank-up bonus. Rank 3 with segment 2
  // gives (4 x seg1 + up1) + (4 x seg2 + up2) + 2 x seg3.
  for (std::int32_t r = 1; r < rank; ++r)
    sum += rankUpProvider->GetSegmentRankUpMod(r) * 4.0f + rankUpProvider->GetRankUpPowerMod(r);
  return sum + rankUpProvider->GetSegmentRankUpMod(rank) * static_cast<float>(rankSegment);
}

std::int32_t DromakPowerCalculator::StatAt(const StatContainerBase* curve, std::int32_t level, std::int32_t rank,
                                           std::int32_t rankSegment) const {
  const std::int32_t value = IntStatValue(curve, level);
  // The bonus scales the level 1 value, so a rank position adds the same amount at every level.
  // With 200 at the card's level, 50 at level 1 and a multiplier of 0.25, the bonus 12.5 rounds to
  // 12 and the stat is 212.
  const float bonus = RankMultiplier(rank, rankSegment) * static_cast<float>(IntStatValue(curve, 1));
  // Halves go to the even neighbour.
  const double rounded = std::nearbyint(static_cast<double>(bonus));
  const double total = static_cast<double>(value) + rounded;
  // The bounds are tested before the cast because converting an out-of-range double to an integer
  // is undefined. The negated form also catches NaN, which ends up as INT32_MAX.
  if (!(total < 2147483647.0)) return INT32_MAX;
  if (!(total > -2147483648.0)) return INT32_MIN;
  return static_cast<std::int32_t>(total);
}

std::int32_t DromakPowerCalculator::CalculateStat(const DromakCard& card, EStatType type) const {
  const auto info = card.DromakInfo();
  if (!info) {
    engine::Log::Error(fmt::format("[{0}] Dromak template {1} not found", "DromakPowerCalculator", card.ID));
    return 0;
  }
  const StatContainerBase* curve = info->GetStat(type);
  if (!curve) {
    engine::Log::Error(fmt::format("[{0}] Dromak {1} has no {2} curve", "DromakPowerCalculator", card.ID,
                                   engine::Enum::ToString(type)));
    return 0;
  }
  return StatAt(curve, card.level, card.rank, card.rankSegment);
}

std::int32_t DromakPowerCalculator::CalculatePower(const DromakCard& card) const {
  return CalculatePower(card.ID, card.level, card.rank, card.rankSegment);
}

std::int32_t DromakPowerCalculator::CalculatePower(std::int32_t dromakId, std::int32_t level, std::int32_t rank,
                                                   std::int32_t rankSegment) const {
  // The lookup goes by id, so a power can be computed for a position no card holds. A template
  // without a Power curve takes the same error path as a missing one.
  const auto info = templatesProvider.Value()->FindAnyDromakTemplate(dromakId);
  const StatContainerBase* curve = info ? info->GetStat(EStatType::Power) : nullptr;
  if (!curve) {
    engine::Log::Error(fmt::format("[{0}] Dromak template {1} not found", "DromakPowerCalculator", dromakId));
    return 0;
  }
  return StatAt(curve, level, rank, rankSegment);
}

std::int32_t DromakPowerCalculator::CalculateStatAfterNextRankStep(const DromakCard& card, EStatType type) const {
  // The step is made on a copy, so the caller's card keeps its position. Rank 2 segment 3 becomes
  // segment 4, and rank 2 segment 4 becomes rank 3 segment 0. At the last rank with segment 4
  // nothing moves, and the result equals the current stat.
  DromakCard next = card;
  if (next.rankSegment < 4) {
    ++next.rankSegment;
  } else if (next.rank < rankUpProvider->GetMaxRank()) {
    ++next.rank;
    next.rankSegment = 0;
  }
  return CalculateStat(next, type);
}
