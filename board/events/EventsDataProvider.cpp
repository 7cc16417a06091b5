/*
 * Turns the rows of the Events config into shared event infos and answers lookups by scanning that
 * list in table order. InitializeConfig has to run first, as the lookups see only what it stored.
 */
#include "board/events/EventsDataProvider.h"

#include <fmt/format.h>

#include "board/events/EventData.h"
#include "board/events/GameEventInfoData.h"
#include "engine/Log.h"

void EventsDataProvider::InitializeConfig() {
  // Cleared before the table is fetched, so a missing table leaves an empty list and not the rows
  // of an earlier run.
  _gameEventInfos.clear();
  const auto table = _remoteConfigs->GetData<std::vector<EventData>>(ERemoteConfigs::Events);
  if (!table) {
    engine::Log::Error("[EventsDataProvider] Config Events is missing: no board event can start");
    return;
  }
  _gameEventInfos.reserve(table->size());
  for (const EventData& row : *table) _gameEventInfos.push_back(std::make_shared<GameEventInfoData>(row));
}

std::vector<std::shared_ptr<GameEventInfoData>> EventsDataProvider::GetAvailableEvents(EGameEventType type) const {
  std::vector<std::shared_ptr<GameEventInfoData>> rows;
  for (const auto& row : _gameEventInfos)
    if (row->EventType() == type && row->IsAvailable()) rows.push_back(row);
  return rows;
}

// With duplicate ids the first row wins. A miss is logged as an error and gives null.
std::shared_ptr<GameEventInfoData> EventsDataProvider::GetEventInfoByID(std::int32_t eventId) const {
  for (const auto& row : _gameEventInfos)
    if (row->EventID() == eventId) return row;
  engine::Log::Error(fmt::format("No event found with id {0}", eventId));
  return nullptr;
}

// Id and subtype must both match. A miss is not logged, and it resets the output to null.
bool EventsDataProvider::TryGetEventInfo(std::int32_t eventId, std::string_view subtype,
                                         std::shared_ptr<GameEventInfoData>& eventInfo) const {
  for (const auto& row : _gameEventInfos)
    if (row->EventID() == eventId && row->EventSubtype() == subtype) {
      eventInfo = row;
      return true;
    }
  eventInfo = nullptr;
  return false;
}
