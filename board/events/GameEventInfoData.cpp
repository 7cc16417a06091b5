/*
 * Copies an Events row into typed fields, splitting its arguments, and then tests it against a
 * district index and its weight.
 */
#include "board/events/GameEventInfoData.h"

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "worldmap/districts/IDistrictsStorage.h"

GameEventInfoData::GameEventInfoData(const EventData& row) : _eventID(row.Id) {
  if (!engine::Enum::TryParse(row.Type, _eventType)) {
    engine::Log::Error("Config: Couldn't parse value '" + row.Type + "' as EGameEventType!");
    // Weight is still 0 here, so IsAvailableIn refuses the row for each district.
    return;
  }
  _eventSubtype = row.Subtype;
  _localizationKey = row.LocalizationKey;
  _args = engine::text::Split(row.Arguments, U',');
  _argLocKey = row.ArgumentLocKey;
  _minValue = row.MinValue;
  _maxValue = row.MaxValue;
  _minMapID = row.MinMapID;
  _maxMapID = row.MaxMapID;
  _weight = row.Weight;
  _durationInLaps = row.Duration;
  _eventImpact = static_cast<EGameEventImpact>(row.Relation);
  _spriteName = row.Sprite;
}

bool GameEventInfoData::IsAvailableIn(std::int32_t districtIndex) const {
  return districtIndex >= _minMapID && districtIndex <= _maxMapID && _weight > 0;
}

bool GameEventInfoData::IsAvailable() const {
  auto* locator = ServiceLocator::Instance();
  const auto districts = locator ? locator->Get<IDistrictsStorage>() : nullptr;
  // Without a locator or a districts storage the district counts as 0, so a row with MinMapID 1 is
  // unavailable then.
  return IsAvailableIn(districts ? districts->DistrictIndex() : 0);
}
