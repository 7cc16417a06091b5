/*
 * Translates cloud error enums to and from their text names. Callable-function statuses go both
 * ways through one table indexed by the enum's number.
 */
#include "sdk/cloud/CloudErrors.h"

#include <array>

namespace sdk::cloud {

namespace {
// Order must match FunctionsErrorCode: index 5 holds "NOT_FOUND" because NotFound is 5.
constexpr std::array<std::string_view, 17> kStatusNames = {
    "OK",        "CANCELLED",       "UNKNOWN",           "INVALID_ARGUMENT",   "DEADLINE_EXCEEDED",
    "NOT_FOUND", "ALREADY_EXISTS",  "PERMISSION_DENIED", "RESOURCE_EXHAUSTED", "FAILED_PRECONDITION",
    "ABORTED",   "OUT_OF_RANGE",    "UNIMPLEMENTED",     "INTERNAL",           "UNAVAILABLE",
    "DATA_LOSS", "UNAUTHENTICATED",
};
}  // namespace

std::string_view FunctionsStatusName(FunctionsErrorCode code) {
  // The unsigned cast turns a negative code into a huge index, so one comparison rejects both
  // ends.
  const auto i = static_cast<std::size_t>(code);
  return i < kStatusNames.size() ? kStatusNames[i] : "UNKNOWN";
}

FunctionsErrorCode ParseFunctionsStatus(std::string_view name) {
  for (std::size_t i = 0; i < kStatusNames.size(); ++i)
    if (kStatusNames[i] == name) return static_cast<FunctionsErrorCode>(i);
  return FunctionsErrorCode::Unknown;
}

std::string_view AuthErrorName(AuthError code) {
  switch (code) {
    case AuthError::NetworkRequestFailed:
      return "NetworkRequestFailed";
    case AuthError::InvalidCredential:
      return "InvalidCredential";
    case AuthError::UserDisabled:
      return "UserDisabled";
    // Leaves for the shared return, which also answers for values outside the enum.
    case AuthError::Internal:
      break;
  }
  return "Internal";
}

}  // namespace sdk::cloud
