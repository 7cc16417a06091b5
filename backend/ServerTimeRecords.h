#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Enum.h"

// The result of applying one server answer to the clock.
DROMAK_ENUM(EServerClockSyncOutcome, std::int32_t, Synced = 0, Failed = 1, NotFound = 2, Ignored = 3)
// The status of one time request.
DROMAK_ENUM(EServerTimeRequestStatus, std::int32_t, Success = 0, NotFound = 1, Failed = 2)

struct ServerTimeSnapshot {
  engine::DateTime ServerUtc;
  // Only a positive value the answer carried.
  std::optional<std::int32_t> ToleranceSeconds;
};

// One answer of the time endpoint, with the monotonic times around its request.
struct ServerTimeResult {
  EServerTimeRequestStatus Status = EServerTimeRequestStatus::Failed;
  ServerTimeSnapshot Snapshot;
  engine::TimeSpan MonotonicSent;
  engine::TimeSpan MonotonicReceived;
  // 0 when no request was made.
  std::int64_t HttpCode = 0;
  std::optional<std::string> Error;

  bool IsSuccess() const { return Status == EServerTimeRequestStatus::Success; }
  static ServerTimeResult Success(ServerTimeSnapshot snapshot, engine::TimeSpan monotonicSent,
                                  engine::TimeSpan monotonicReceived, std::int64_t httpCode) {
    return {EServerTimeRequestStatus::Success,
            snapshot,
            monotonicSent,
            monotonicReceived,
            httpCode,
            std::nullopt};
  }
  static ServerTimeResult Fail(EServerTimeRequestStatus status, std::int64_t httpCode,
                               std::optional<std::string> error) {
    return {status, {}, engine::TimeSpan::Zero(), engine::TimeSpan::Zero(), httpCode, std::move(error)};
  }
};

// The server instant valid at monotonic time `Monotonic`.
struct ServerTimeAnchor {
  engine::DateTime Utc;
  engine::TimeSpan Monotonic;
  engine::TimeSpan Rtt;
};
