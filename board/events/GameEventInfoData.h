#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/events/EventData.h"
#include "board/events/GameEventTypes.h"
#include "core/MRandom.h"

// The run-time form of one Events row, shared by everything that reads it. It is an item of the
// weighted pick, its chance being its weight.
class GameEventInfoData final : public IWeightedRandomItem {
 public:
  // A row whose Type names no member keeps only its id (logged); its weight stays 0.
  explicit GameEventInfoData(const EventData& row);

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  // Only the value-range repair changes a row after it is built.
  void SetMinValue(float value) { _minValue = value; }
  std::int32_t MinMapID() const { return _minMapID; }
  std::int32_t MaxMapID() const { return _maxMapID; }

  EGameEventType EventType() const { return _eventType; }
  const std::string& EventSubtype() const { return _eventSubtype; }
  std::int32_t EventID() const { return _eventID; }
  // The arguments split at every comma, empty entries kept.
  const std::vector<std::string>& Args() const { return _args; }
  const std::string& ArgLocKey() const { return _argLocKey; }
  std::int32_t Weight() const { return _weight; }
  std::int32_t DurationInLaps() const { return _durationInLaps; }
  EGameEventImpact EventImpact() const { return _eventImpact; }
  const std::string& SpriteName() const { return _spriteName; }
  const std::string& LocalizationKey() const { return _localizationKey; }

  float Chance() const override { return static_cast<float>(_weight); }
  // The current district lies in the row's range (both ends included) and the weight is above 0.
  bool IsAvailable() const;
  bool IsAvailableIn(std::int32_t districtIndex) const;

 private:
  float _minValue = 0;
  float _maxValue = 0;
  std::int32_t _minMapID = 0;
  std::int32_t _maxMapID = 0;
  EGameEventType _eventType = EGameEventType::Once;
  std::string _eventSubtype;
  std::int32_t _eventID = 0;
  std::vector<std::string> _args;
  std::string _argLocKey;
  std::int32_t _weight = 0;
  std::int32_t _durationInLaps = 0;
  EGameEventImpact _eventImpact = EGameEventImpact::Neutral;
  std::string _spriteName;
  std::string _localizationKey;
};
