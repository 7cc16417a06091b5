#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/functions/CheckResult.h"
#include "backend/functions/ClaimResult.h"
#include "backend/functions/SaveUpdatedResult.h"
#include "backend/functions/SyncResult.h"
#include "engine/task/TaskFwd.h"

// The codes the client sets itself in a result's Error; any other Error is the server's own.
namespace BackendErrorCode {
inline constexpr const char* Unauthenticated = "UNAUTHENTICATED";
inline constexpr const char* InvalidArgument = "INVALID_ARGUMENT";
inline constexpr const char* InvalidResponse = "INVALID_RESPONSE";
inline constexpr const char* Exception = "EXCEPTION";
}  // namespace BackendErrorCode

// The backend's callable functions for the signed-in cloud user. The operations never fail: every problem
// (no signed-in user, a rejected call, an unreadable answer, any error) comes back as a record with Ok false
// and a short code, after one log line. An implementation may answer no record at all (the inert one does),
// so callers treat a missing record as a failure.
class IBackendController {
 public:
  virtual ~IBackendController() = default;
  // "check": a pending save update and the issued gift ids (never a missing list).
  virtual engine::Task<std::optional<CheckResult>> CheckAsync() = 0;
  // "saveUpdated": the pending save update was taken.
  virtual engine::Task<std::optional<SaveUpdatedResult>> SaveUpdatedAsync() = 0;
  // "claim": these issued ids were granted; no call without ids.
  virtual engine::Task<std::optional<ClaimResult>> ClaimAsync(std::vector<std::string> rewardIds) = 0;
  // Check, then saveUpdated when an update is pending, then claim of the issued ids; stops at the first
  // step that fails.
  virtual engine::Task<std::optional<SyncResult>> SyncAsync() = 0;
};
