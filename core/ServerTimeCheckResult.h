#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Enum.h"

// How the server judged the device clock: in sync (200), drifted (409), bad request (400), no check
// endpoint (404), or no usable answer.
DROMAK_ENUM(EServerTimeCheckStatus, std::int32_t, InSync = 0, Drift = 1, BadData = 2, NotFound = 3,
            Failed = 4)

// The device clock check's answer.
struct ServerTimeCheckData {
  bool InSync = false;
  // Positive when the device clock is ahead of the server.
  double DriftSeconds = 0;
  engine::DateTime ServerUtc;
  std::optional<std::int32_t> ToleranceSeconds;
  std::optional<std::string> Code;
  std::optional<std::string> Message;
};

struct ServerTimeCheckResult {
  EServerTimeCheckStatus Status = EServerTimeCheckStatus::Failed;
  // Empty unless HasData.
  ServerTimeCheckData Data;
  std::int64_t HttpCode = 0;
  std::optional<std::string> Error;

  bool HasData() const {
    return Status == EServerTimeCheckStatus::InSync || Status == EServerTimeCheckStatus::Drift ||
           Status == EServerTimeCheckStatus::BadData;
  }
  static ServerTimeCheckResult WithData(EServerTimeCheckStatus status, ServerTimeCheckData data,
                                        std::int64_t httpCode) {
    return {status, std::move(data), httpCode, std::nullopt};
  }
  static ServerTimeCheckResult Fail(EServerTimeCheckStatus status, std::int64_t httpCode, std::string error) {
    return {status, {}, httpCode, std::move(error)};
  }
};
