#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serialization/Record.h"

// A day of the weekly calendar bonus: the rewards of each line, comma-separated (free first, then
// premium), claimable from progress `Requirement`. The first row also carries the week's settings.
struct CalendarBonusData {
  std::int32_t Level = 0;
  std::int32_t Requirement = 0;
  std::string Rewards;
  std::string SKU;
  std::optional<bool> Enabled;
  std::optional<std::int32_t> SecondsToReset;
  std::string ConditionId;
  DROMAK_RECORD(CalendarBonusData, Level, Requirement, Rewards, SKU, Enabled, SecondsToReset, ConditionId)
};
