#pragma once

#include <memory>

#include "backend/IFutureTimestampSanitizer.h"
#include "engine/di/Deps.h"
#include "goals/dailies/IDailyStorage.h"

// The reset times of the Common and Weekly tasks, in that order; each one ahead of the server time is set
// to it, so a clock set forward cannot hold the next reset back.
class DailyTimestampSanitizer final : public IFutureTimestampSanitizer {
 public:
  static constexpr const char* SourceName = "dailies";

  using Inject = engine::di::Deps<IDailyStorage>;
  using Interfaces = engine::di::Implements<IFutureTimestampSanitizer>;

  explicit DailyTimestampSanitizer(std::shared_ptr<IDailyStorage> storage) : _storage(std::move(storage)) {}

  FutureTimestampReport Sanitize(engine::DateTime serverNow, engine::TimeSpan tolerance) override {
    FutureTimestampReport report{SourceName, 0, engine::TimeSpan::Zero()};
    engine::TimeSpan ahead;
    if (FutureTimestamps::IsAhead(_storage->LastResetTime(), serverNow, tolerance, ahead)) {
      _storage->SetLastResetTime(serverNow);
      Count(report, ahead);
    }
    if (FutureTimestamps::IsAhead(_storage->LastWeeklyResetTime(), serverNow, tolerance, ahead)) {
      _storage->SetLastWeeklyResetTime(serverNow);
      Count(report, ahead);
    }
    return report;
  }

 private:
  static void Count(FutureTimestampReport& report, engine::TimeSpan ahead) {
    ++report.Count;
    if (ahead > report.MaxAhead) report.MaxAhead = ahead;
  }

  std::shared_ptr<IDailyStorage> _storage;
};
