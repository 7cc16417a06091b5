#pragma once

#include <memory>
#include <string>

#include "backend/IFutureTimestampSanitizer.h"
#include "core/ITimeProviderStorage.h"
#include "engine/di/Deps.h"

// The start times of the saved timed events. The UTC day event restarts at midnight of the server date,
// every other event at the server time; durations stay.
class TimeProviderTimestampSanitizer final : public IFutureTimestampSanitizer {
 public:
  static constexpr const char* SourceName = "time_provider";
  static const std::string& UtcDayKey();

  using Inject = engine::di::Deps<ITimeProviderStorage>;
  using Interfaces = engine::di::Implements<IFutureTimestampSanitizer>;
  explicit TimeProviderTimestampSanitizer(std::shared_ptr<ITimeProviderStorage> storage)
      : _storage(std::move(storage)) {}

  FutureTimestampReport Sanitize(engine::DateTime serverNow, engine::TimeSpan tolerance) override;

 private:
  std::shared_ptr<ITimeProviderStorage> _storage;
};
