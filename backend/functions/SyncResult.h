#pragma once

#include <optional>

#include "backend/functions/CheckResult.h"
#include "backend/functions/ClaimResult.h"
#include "backend/functions/SaveUpdatedResult.h"

// The three steps of one backend sync; a step that did not run has no record.
struct SyncResult {
  bool Success = false;
  std::optional<::CheckResult> CheckResult;
  std::optional<::SaveUpdatedResult> SaveUpdatedResult;
  std::optional<::ClaimResult> ClaimResult;
};
