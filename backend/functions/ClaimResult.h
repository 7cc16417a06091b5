#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serialization/Record.h"

// The backend's answer to "claim": how many of the issued rewards it marked as claimed.
struct ClaimResult {
  bool Ok = false;
  std::optional<std::string> Error;
  std::int32_t ClaimedCount = 0;

  DROMAK_RECORD(ClaimResult, Ok, Error, ClaimedCount)
};
