#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "board/events/GameEventTypes.h"

class GameEventInfoData;

// The rows of the Events table in configuration order.
class IEventsDataProvider {
 public:
  virtual ~IEventsDataProvider() = default;
  virtual const std::vector<std::shared_ptr<GameEventInfoData>>& AllEvents() const = 0;
  // Rows of that type available in the current district, in configuration order, read now.
  virtual std::vector<std::shared_ptr<GameEventInfoData>> GetAvailableEvents(EGameEventType type) const = 0;
  // The first row with the id; null and an error log when none has it.
  virtual std::shared_ptr<GameEventInfoData> GetEventInfoByID(std::int32_t eventId) const = 0;
  // The first row with the id and the subtype.
  virtual bool TryGetEventInfo(std::int32_t eventId, std::string_view subtype,
                               std::shared_ptr<GameEventInfoData>& eventInfo) const = 0;
};
