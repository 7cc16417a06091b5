/*
 * Keeps the unsent rouble sums in the player data model, one row per key. Add merges a delta into
 * the matching row or appends a new one, GetAll hands out a copy, and Clear empties the list. Add
 * and Clear report their changes through InvokeOnChange.
 */
#include "economy/analytics/RublesAggPendingStorage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

std::vector<RublesAggPendingItem> RublesAggPendingStorage::GetAll() const {
  if (!Model || !Model->Items) return {};
  return *Model->Items;
}

void RublesAggPendingStorage::Add(const std::optional<std::string>& getSpent,
                                  const std::optional<std::string>& mechanicName,
                                  const std::optional<std::string>& mechanicDetail, std::int32_t mapNum,
                                  std::int32_t levelProfile, std::int32_t rublesDelta) {
  // Both the model and its list may be absent; they are created here so that the reference below
  // has a list to refer to.
  if (!Model) Model = std::make_shared<RublesAggPendingModel>();
  if (!Model->Items) Model->Items.emplace();
  std::vector<RublesAggPendingItem>& items = *Model->Items;
  RublesAggPendingItem* found = nullptr;
  // Two missing texts count as equal. Adding 50 and then 30 under one key leaves a single row of
  // 80.
  for (RublesAggPendingItem& item : items)
    if (item.GetSpent == getSpent && item.MechanicName == mechanicName && item.MechanicDetail == mechanicDetail &&
        item.MapNum == mapNum && item.LevelProfile == levelProfile) {
      found = &item;
      break;
    }
  if (found)
    // A long run of board income saturates instead of wrapping the sum's sign around.
    found->RublesCurrent = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{found->RublesCurrent} + rublesDelta, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
  else
    items.push_back({getSpent, mechanicName, mechanicDetail, mapNum, levelProfile, rublesDelta});
  InvokeOnChange(*this);
}

void RublesAggPendingStorage::Clear() {
  // With nothing to remove, no change is reported.
  if (!Model || !Model->Items || Model->Items->empty()) return;
  Model->Items->clear();
  InvokeOnChange(*this);
}
