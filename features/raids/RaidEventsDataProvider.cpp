/*
 * Loads the raid events into a map by raid id, with a separate list that remembers the table's
 * order. InitializeConfig fills both in one pass, so an id in the list has its entry in the map,
 * and GetAllEvents relies on that. Lookups by id go through TryGetEventData, which logs an unknown
 * id as an error.
 */
#include "features/raids/RaidEventsDataProvider.h"

#include <utility>

#include "engine/Log.h"
#include "engine/text/Text.h"
#include "features/raids/RaidTableRows.h"

namespace {
constexpr const char* kEventsTag = "[RaidEventsDataProvider] ";
}

RaidEventsDataProvider::RaidEventsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void RaidEventsDataProvider::InitializeConfig() {
  _order.clear();
  _events.clear();
  const auto rows = raid_tables::ReadRows<RaidEventData>(*_remoteConfigs, ERemoteConfigs::RaidEvents, kEventsTag, "Raid_Events");
  if (!rows) {
    engine::Log::Error(std::string(kEventsTag) + "Raid_Events config is null!");
    return;
  }
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const RaidEventData& row = (*rows)[i];
    if (engine::text::IsNullOrWhiteSpace(row.RaidID)) {
      engine::Log::Warning(std::string(kEventsTag) + "Event with empty RaidId found, skipping (Raid_Events row " +
                           std::to_string(i) + ")");
      continue;
    }
    // This test must come before the assignment below, which inserts the id. Rows A, B, A give the
    // order A, B, with A holding the values of the third row.
    if (_events.contains(row.RaidID)) {
      engine::Log::Warning(std::string(kEventsTag) + "Duplicate RaidId " + row.RaidID + " found, overwriting");
    } else {
      _order.push_back(row.RaidID);
    }
    _events[row.RaidID] = row;
  }
  engine::Log::Info(std::string(kEventsTag) + "Loaded " + std::to_string(_events.size()) + " raid events");
}

std::vector<RaidEventData> RaidEventsDataProvider::GetAllEvents() const {
  std::vector<RaidEventData> events;
  events.reserve(_order.size());
  // at() throws for an absent id, so an id added to _order must also be stored in _events.
  for (const std::string& id : _order) events.push_back(_events.at(id));
  return events;
}

std::optional<std::string> RaidEventsDataProvider::GetUnlockConditionId(const std::string& raidId) const {
  RaidEventData data;
  // No value means an unknown raid; a known raid with a blank condition gives an empty string
  // instead.
  if (!TryGetEventData(raidId, data)) return std::nullopt;
  return data.ConditionUnlock;
}

bool RaidEventsDataProvider::TryGetEventData(const std::string& raidId, RaidEventData& data) const {
  const auto it = _events.find(raidId);
  if (it == _events.end()) {
    engine::Log::Error(std::string(kEventsTag) + "no evevnts found for raid id " + raidId);
    // Resetting the output keeps the caller from reading data left from an earlier lookup.
    data = RaidEventData();
    return false;
  }
  data = it->second;
  return true;
}
