#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// The backend's answer to "check": is a save update waiting for this player, and which gifts were issued.
// Read from the answer's members by name, ignoring case.
struct CheckResult {
  bool Ok = false;
  // The error code or the server's error text when Ok is false; absent when the server gave none.
  std::optional<std::string> Error;
  bool HasPendingUpdate = false;
  // The issued gift reward ids, as the backend writes them (an element may hold several, comma-separated).
  // An answer without them reads as an empty list.
  std::vector<std::string> IssuedRewards;

  DROMAK_RECORD(CheckResult, Ok, Error, HasPendingUpdate, IssuedRewards)
};
