#pragma once

#include "backend/IFutureTimestampSanitizer.h"
#include "engine/di/Deps.h"

// The daily and weekly reset times of the daily tasks.
// Least form until IDailyStorage exists. No daily store is built, so it reports "dailies" with nothing
// changed.
class DailyTimestampSanitizer final : public IFutureTimestampSanitizer {
 public:
  static constexpr const char* SourceName = "dailies";

  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IFutureTimestampSanitizer>;

  FutureTimestampReport Sanitize(engine::DateTime, engine::TimeSpan) override {
    return {SourceName, 0, engine::TimeSpan::Zero()};
  }
};
