#pragma once

#include <cstdint>

#include "backend/ServerTimeRecords.h"
#include "core/ServerTimeCheckResult.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// The server time requests. Only a cancellation leaves them; every other failure is a result.
class IServerTimeTransport {
 public:
  virtual ~IServerTimeTransport() = default;
  virtual engine::Task<ServerTimeResult> GetTimeAsync(engine::CancellationToken token) = 0;
  virtual engine::Task<ServerTimeCheckResult> CheckAsync(std::int64_t clientUnixTimeMs,
                                                         engine::CancellationToken token) = 0;
};
