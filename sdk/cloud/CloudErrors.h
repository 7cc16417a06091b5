#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonLibrary.h"
#include "sdk/core/SdkError.h"

namespace sdk::cloud {

// File storage error codes. Not found, not authenticated and not authorised are the ones callers branch
// on; the rest are this layer's own.
namespace StorageErrorCode {
inline constexpr int Unknown = -13000;
inline constexpr int InvalidPath = -13001;
inline constexpr int ObjectNotFound = -13010;
inline constexpr int QuotaExceeded = -13013;
inline constexpr int NotAuthenticated = -13020;
inline constexpr int NotAuthorized = -13021;
inline constexpr int RetryLimitExceeded = -13030;
inline constexpr int DownloadSizeExceeded = -13032;
inline constexpr int Cancelled = -13040;
}  // namespace StorageErrorCode

class StorageException : public SdkError {
 public:
  StorageException(int errorCode, int httpResultCode, const std::string& message)
      : SdkError("Storage", errorCode, message), ErrorCode(errorCode), HttpResultCode(httpResultCode) {}
  std::string TypeName() const override { return "StorageException"; }

  int ErrorCode;
  int HttpResultCode;
};

// The standard numbering of callable-function status codes.
enum class FunctionsErrorCode {
  OK = 0,
  Cancelled = 1,
  Unknown = 2,
  InvalidArgument = 3,
  DeadlineExceeded = 4,
  NotFound = 5,
  AlreadyExists = 6,
  PermissionDenied = 7,
  ResourceExhausted = 8,
  FailedPrecondition = 9,
  Aborted = 10,
  OutOfRange = 11,
  Unimplemented = 12,
  Internal = 13,
  Unavailable = 14,
  DataLoss = 15,
  Unauthenticated = 16,
};

// "UNAUTHENTICATED" and the like, as the functions protocol spells them.
std::string_view FunctionsStatusName(FunctionsErrorCode code);
// Unknown for a name that is not one of the 17.
FunctionsErrorCode ParseFunctionsStatus(std::string_view name);

class FunctionsException : public SdkError {
 public:
  FunctionsException(FunctionsErrorCode code, const std::string& message,
                     std::optional<nlohmann::json> details = std::nullopt)
      : SdkError("Functions", static_cast<int>(code), message), Code(code), Details(std::move(details)) {}
  std::string TypeName() const override { return "FunctionsException"; }

  FunctionsErrorCode Code;
  std::optional<nlohmann::json> Details;
};

enum class AuthError { NetworkRequestFailed, InvalidCredential, UserDisabled, Internal };

std::string_view AuthErrorName(AuthError code);

class AuthException : public SdkError {
 public:
  AuthException(AuthError code, const std::string& message)
      : SdkError("Auth", static_cast<int>(code), message), Code(code) {}
  std::string TypeName() const override { return "AuthException"; }

  AuthError Code;
};

}  // namespace sdk::cloud
