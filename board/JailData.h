#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"

// A row of the Jail table; only the first row is used.
struct JailData {
  // The share of the lap income the paid release costs, as a factor (0.5 is half).
  float PenaltyPercent = 0;
  // Authority lost when the release is paid.
  std::int32_t LossOfAuthority = 0;
  // Authority gained by an escape with a double.
  std::int32_t GainOfAuthority = 0;
  // The release price in roubles when the computed price is 0.
  std::int32_t MinReleasePrice = 0;

  DROMAK_RECORD(JailData, PenaltyPercent, LossOfAuthority, GainOfAuthority, MinReleasePrice)

  friend bool operator==(const JailData&, const JailData&) = default;
};
