#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/auth/AuthRequests.h"
#include "engine/Enum.h"

DROMAK_ENUM(EYandexAuthResult, std::int32_t, Success = 0, CancelledByUser = 1, RejectedByUser = 2,
            SdkNotReady = 3, InvalidData = 4, ServerError = 5, ServerInvalidResponse = 6)

DROMAK_ENUM(EQuvixAuthResult, std::int32_t, Success = 0, CancelledByUser = 1, RejectedByUser = 2,
            SdkNotReady = 3, UiUnavailable = 4, InvalidData = 5, ServerError = 6, ServerInvalidResponse = 7)

// How a Yandex games sign-in ended; the detail is none where the status says it all.
struct YandexAuthFlowResult {
  EYandexAuthResult Status = EYandexAuthResult::Success;
  std::optional<std::string> ErrorDetail;

  bool IsSuccess() const { return Status == EYandexAuthResult::Success; }
  static YandexAuthFlowResult Ok() { return {}; }
  static YandexAuthFlowResult Fail(EYandexAuthResult status, std::optional<std::string> errorDetail = std::nullopt) {
    return YandexAuthFlowResult{status, std::move(errorDetail)};
  }
  bool operator==(const YandexAuthFlowResult&) const = default;
};

// How a Quvix sign-in ended; the detail is none where the status says it all.
struct QuvixAuthFlowResult {
  EQuvixAuthResult Status = EQuvixAuthResult::Success;
  std::optional<std::string> ErrorDetail;

  bool IsSuccess() const { return Status == EQuvixAuthResult::Success; }
  static QuvixAuthFlowResult Ok() { return {}; }
  static QuvixAuthFlowResult Fail(EQuvixAuthResult status, std::optional<std::string> errorDetail = std::nullopt) {
    return QuvixAuthFlowResult{status, std::move(errorDetail)};
  }
  bool operator==(const QuvixAuthFlowResult&) const = default;
};

// A Yandex request is worth sending when the platform signed the player in and gave a real id.
class YandexAuthRequestValidator {
 public:
  static bool IsValid(const std::optional<YandexAuthRequest>& request) {
    return request && request->Auth && request->Id && !request->Id->empty() && *request->Id != "unauthorized";
  }
};

// A Quvix request is worth sending when it names the game account.
class QuvixAuthRequestValidator {
 public:
  static bool IsValid(const std::optional<QuvixAuthRequest>& request) {
    return request && request->GameUid && !request->GameUid->empty();
  }
};
