/*
 * Turns the wheel's config table into per-segment weights, edge flags and prizes. InitializeConfig
 * must run before the getters have anything to report; until then the segment count is 0 and
 * lookups fall back to neutral values. Weights and edge flags are read from the row at the
 * segment's own index, while a prize goes through one more step, the row's Segment value, before
 * the lootbox lookup.
 */
#include "features/minigames/fortunewheel/FortuneWheelDataProvider.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "config/ConfigRowType.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Log.h"

FortuneWheelDataProvider::FortuneWheelDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                                   engine::di::Lazy<ILootboxDataProvider> lootboxes)
    : _remoteConfigs(std::move(remoteConfigs)), _lootboxes(std::move(lootboxes)) {}

void FortuneWheelDataProvider::InitializeConfig() {
  // Both lists are emptied together and refilled in the same order, so a reward id's index is also
  // its row's index.
  _rows.clear();
  _rewardIds.clear();
  const auto rows = _remoteConfigs->GetData<std::vector<NewFortuneWheelData>>(ERemoteConfigs::WheelOfFortune);
  if (!rows || rows->empty()) {
    engine::Log::Error("FortuneWheel config is empty.");
    return;
  }
  _rows = *rows;
  for (const NewFortuneWheelData& row : _rows) _rewardIds.push_back(row.RewardsID);
}

// The result holds one entry per row in row order, with null for a segment without a prize. If row
// 2 has Segment 5, entry 2 gets the lootbox of row 5's RewardsID, while the weight of segment 2
// still comes from row 2.
const IFortuneWheelDataProvider::Prizes& FortuneWheelDataProvider::SegmentPrizes() {
  if (_prizes) return *_prizes;
  Prizes prizes;
  prizes.reserve(_rows.size());
  // The lazy catalogue is resolved only when there are rows to look up.
  const auto lootboxes = _rows.empty() ? nullptr : _lootboxes.Value();
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    const std::int32_t segment = _rows[i].Segment;
    if (segment < 0 || segment >= static_cast<std::int32_t>(_rewardIds.size())) {
      // The wheel still spins onto this segment; its result carries no reward.
      engine::Log::Error(fmt::format("[FortuneWheelDataProvider] WheelOfFortune row {0}: Segment {1} is outside 0 to {2}; "
                                     "the segment has no prize.",
                                     i, segment, _rewardIds.size() - 1));
      // The null keeps later prizes at their own index; skipping the row would shift them all down
      // by one.
      prizes.push_back(nullptr);
      continue;
    }
    prizes.push_back(lootboxes ? lootboxes->WithId(_rewardIds[static_cast<std::size_t>(segment)]) : nullptr);
  }
  _prizes = std::move(prizes);
  return *_prizes;
}

const NewFortuneWheelData* FortuneWheelDataProvider::Row(std::int32_t segmentIndex) const {
  if (segmentIndex < 0 || segmentIndex >= SegmentsCount()) return nullptr;
  return &_rows[static_cast<std::size_t>(segmentIndex)];
}

float FortuneWheelDataProvider::GetWeight(std::int32_t segmentIndex) const {
  const NewFortuneWheelData* row = Row(segmentIndex);
  // A negative weight in the table reads as 0, as does an index outside it. GetWeightMod has no
  // such floor and passes negative values through.
  return row ? std::max(0.0f, row->Weight) : 0.0f;
}

float FortuneWheelDataProvider::GetWeightMod(std::int32_t segmentIndex) const {
  const NewFortuneWheelData* row = Row(segmentIndex);
  return row ? row->WeightMod : 0.0f;
}

bool FortuneWheelDataProvider::IsOnTheEdge(std::int32_t segmentIndex) const {
  const NewFortuneWheelData* row = Row(segmentIndex);
  return row && row->OnTheEdge > 0;
}
