#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/analytics/RublesAggPendingModel.h"

// The persisted list of pending rouble aggregates, which the rouble aggregate event sends and clears.
class IRublesAggPendingStorage {
 public:
  virtual ~IRublesAggPendingStorage() = default;
  // The items in insertion order; empty when there is no model or list.
  virtual std::vector<RublesAggPendingItem> GetAll() const = 0;
  // Adds the delta to the item with the same five key values (a null text equal only to null), or appends
  // a new one; then queues the save.
  virtual void Add(const std::optional<std::string>& getSpent, const std::optional<std::string>& mechanicName,
                   const std::optional<std::string>& mechanicDetail, std::int32_t mapNum, std::int32_t levelProfile,
                   std::int32_t rublesDelta) = 0;
  // Empties a non-empty list and queues the save; an empty one is left without a change notice.
  virtual void Clear() = 0;
};
