#pragma once

#include <optional>
#include <string>

#include "engine/serialization/Record.h"

// The backend's answer to "saveUpdated": the client has taken the pending save update.
struct SaveUpdatedResult {
  bool Ok = false;
  std::optional<std::string> Error;

  DROMAK_RECORD(SaveUpdatedResult, Ok, Error)
};
