#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonFwd.h"

// Finds the player statistics model inside a profile's model array and reads
// its play time. Lists are read as a JSON array or as an object holding the
// array under "$values".
class MetaProfileStatsReader {
 public:
  static constexpr const char* TypeKey = "$type";
  static constexpr const char* ValuesKey = "$values";
  static constexpr const char* StatKeyField = "Key";
  static constexpr const char* StatValueField = "Value";
  static constexpr char TypeSeparator = ',';
  // The full type name the statistics model is saved under.
  static constexpr const char* StatsTypeName = "UI.PlayerStats.PlayerStatsModel";

  // The first statistics model of `models`, or null.
  static const engine::Json* Find(const engine::Json& models);
  static bool IsStatsModel(const engine::Json& model);
  // The array of a list token, or null.
  static const engine::Json* GetArray(const engine::Json* token);
  // "TotalTimeInGameSeconds" of the model's "Stats"; 0 without a model, a list
  // or that statistic. A malformed list raises.
  static std::int64_t ReadPlayTimeSeconds(const engine::Json* stats);
};
