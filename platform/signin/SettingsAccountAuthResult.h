/*
 * Carries the outcome of a settings-screen sign-in, built through Ok or Fail so that the success
 * flag agrees with the fields filled in. IsUserDismissed separates a player's refusal from a
 * technical failure.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Enum.h"

DROMAK_ENUM(EAccountAuthFailure, std::int32_t, CancelledByUser = 0, RejectedByUser = 1, SdkNotReady = 2,
            InvalidData = 3, ServerError = 4, ServerInvalidResponse = 5)

// The player turned the sign-in down rather than it failing.
inline bool IsUserDismissed(EAccountAuthFailure status) {
  return status == EAccountAuthFailure::CancelledByUser || status == EAccountAuthFailure::RejectedByUser;
}

// How a sign-in from the settings screen ended.
struct SettingsAccountAuthResult {
  bool IsSuccess = false;
  std::string ErrorDetail;
  // Filled by Ok only; a failed result leaves it empty.
  std::string SuccessUuid;
  // Empty on success, and also after a Fail given no status, so test it before reading.
  std::optional<EAccountAuthFailure> FailureStatus;

  static SettingsAccountAuthResult Ok(std::string uuid) {
    SettingsAccountAuthResult result;
    result.IsSuccess = true;
    result.SuccessUuid = std::move(uuid);
    return result;
  }
  static SettingsAccountAuthResult Fail(std::optional<EAccountAuthFailure> status, std::string detail) {
    SettingsAccountAuthResult result;
    result.FailureStatus = status;
    result.ErrorDetail = std::move(detail);
    return result;
  }
};
