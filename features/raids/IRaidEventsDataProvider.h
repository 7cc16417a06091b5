#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/raids/RaidEventData.h"

// The raid events by id.
class IRaidEventsDataProvider {
 public:
  virtual ~IRaidEventsDataProvider() = default;
  // Every event in table order; an overwritten duplicate keeps the place of its first row.
  virtual std::vector<RaidEventData> GetAllEvents() const = 0;
  // The event's unlock condition; nothing, with an error line, for an unknown id.
  virtual std::optional<std::string> GetUnlockConditionId(const std::string& raidId) const = 0;
  // False, with an error line, for an unknown id.
  virtual bool TryGetEventData(const std::string& raidId, RaidEventData& data) const = 0;
};
