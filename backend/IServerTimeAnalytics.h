/*
 * Separates reporting from sending: callers state what happened to the server time, such as a
 * failed sync, a drift or a 404, and the implementation decides how it goes out.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.h"

// The analytics events of server time.
class IServerTimeAnalytics {
 public:
  virtual ~IServerTimeAnalytics() = default;
  virtual void SyncFailed(std::int64_t httpCode, std::int32_t attempt,
                          const std::optional<std::string>& reason) = 0;
  virtual void Drift(engine::TimeSpan deviceOffset) = 0;
  virtual void Disabled404() = 0;
  virtual void Sanitized(const std::string& source, std::int32_t count, engine::TimeSpan maxAhead) = 0;
  virtual void OfflineAhead(engine::TimeSpan maxAhead) = 0;
};
