#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the Events table: one board event, with the template that carries it out (Subtype), its
// value range, the districts where it may happen, its weight in the random pick, its duration in laps
// and its impact (Relation).
struct EventData {
  std::int32_t Id = 0;
  // "Once" or "Lap" (or the member's number).
  std::string Type;
  std::string Subtype;
  std::string LocalizationKey;
  // Comma-separated; a null value reads as empty.
  std::string Arguments;
  std::string ArgumentLocKey;
  float MinValue = 0;
  float MaxValue = 0;
  std::int32_t MinMapID = 0;
  // Inclusive.
  std::int32_t MaxMapID = 0;
  std::int32_t Weight = 0;
  std::int32_t Duration = 0;
  std::int32_t Relation = 0;
  // One picture name or several, comma-separated.
  std::string Sprite;

  DROMAK_RECORD(EventData, Id, Type, Subtype, LocalizationKey, Arguments, ArgumentLocKey, MinValue, MaxValue,
                MinMapID, MaxMapID, Weight, Duration, Relation, Sprite)

  friend bool operator==(const EventData&, const EventData&) = default;
};
