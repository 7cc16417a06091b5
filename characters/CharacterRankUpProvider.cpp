/*
 * Loads the rank-up table and answers cost and cap questions from it. InitializeConfig fills
 * dataByRank with sorted rows; the lookups then go through Row, which turns a rank into a
 * position.
 */
#include "characters/CharacterRankUpProvider.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Enum.h"
#include "engine/Log.h"

void CharacterRankUpProvider::InitializeConfig() {
  dataByRank.reset();
  const auto table = remoteConfigs->GetData<std::vector<CharacterRangUpData>>(ERemoteConfigs::CharacterRangUp);
  if (!table || table->empty()) {
    engine::Log::Error(fmt::format("[{0}] Config {1} is missing", "CharacterRankUpProvider",
                                   engine::Enum::ToString(ERemoteConfigs::CharacterRangUp)));
    return;
  }
  // Sorts a copy, so the table held by the configuration keeps its own order.
  std::vector<CharacterRangUpData> rows = *table;
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
  dataByRank = std::move(rows);
}

std::int32_t CharacterRankUpProvider::GetMaxRank() const {
  // Each row covers the way out of one rank, so 3 rows give a maximum rank of 4.
  return dataByRank ? static_cast<std::int32_t>(dataByRank->size()) + 1 : 0;
}

const CharacterRangUpData& CharacterRankUpProvider::Row(std::int32_t rank) const {
  static const CharacterRangUpData kDefault;
  if (!dataByRank) return kDefault;
  const auto last = static_cast<std::int32_t>(dataByRank->size()) - 1;
  // Ranks outside the table use the nearest row: with 3 rows, rank 0 reads index 0 and rank 4
  // reads index 2.
  return (*dataByRank)[static_cast<std::size_t>(std::clamp(rank - 1, 0, last))];
}

std::int32_t CharacterRankUpProvider::GetStepCost(std::int32_t rank, std::int32_t rankSegment) const {
  const CharacterRangUpData& row = Row(rank);
  switch (rankSegment) {
    case 0:
      return row.Segment1ShardsReq;
    case 1:
      return row.Segment2ShardsReq;
    case 2:
      return row.Segment3ShardsReq;
    case 3:
      return row.Segment4ShardsReq;
    case 4:
      return row.Segment5ShardsReq;
    default:
      return 0;
  }
}

std::int32_t CharacterRankUpProvider::GetTotalCostToMaxRank(std::int32_t rank, std::int32_t rankSegment) const {
  if (!dataByRank) return 0;
  const std::int32_t maxRank = GetMaxRank();
  const std::int32_t from = std::clamp(rank, 1, maxRank);
  std::int64_t total = 0;
  // The starting rank counts from its current segment, later ranks from 0: rank 2, segment 3 with
  // maximum 4 adds steps 3 and 4 of rank 2, then all five of rank 3.
  for (std::int32_t r = from; r < maxRank; ++r)
    for (std::int32_t s = r == rank ? std::max(rankSegment, 0) : 0; s <= 4; ++s) total += GetStepCost(r, s);
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}
