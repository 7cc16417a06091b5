#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"

// A row of the Authority table; only the first row is used.
struct AuthorityData {
  // The upper bound of every authority write.
  std::int32_t MaxOnStart = 0;
  // The authority of the very first game start.
  std::int32_t OnStart = 0;
  float KnockdownLossesPercent = 0;
  // Inclusive upper ends of the first and second income ranges.
  std::int32_t Range1 = 0;
  std::int32_t Range2 = 0;
  // Income factors up to Range1, up to Range2 and above it.
  float ProfitPercent1 = 0;
  float ProfitPercent2 = 0;
  float ProfitPercent3 = 0;
  // A fight not won loses this × 100 points; a victory gains ReceivedInFights × 100.
  float LossesInFights = 0;
  float ReceivedInFights = 0;

  DROMAK_RECORD(AuthorityData, MaxOnStart, OnStart, KnockdownLossesPercent, Range1, Range2, ProfitPercent1,
                ProfitPercent2, ProfitPercent3, LossesInFights, ReceivedInFights)

  friend bool operator==(const AuthorityData&, const AuthorityData&) = default;

  // The row the game plays with when the table has none; the same values as the shipped table.
  static constexpr AuthorityData Fallback() {
    return {1000, 100, 0.1f, 300, 700, 1.0f, 1.1f, 1.25f, 0.03f, 0.05f};
  }
};
