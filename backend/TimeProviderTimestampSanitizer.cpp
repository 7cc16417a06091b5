/*
 * Walks the saved timed events and rewrites those whose start lies too far ahead of the server
 * time, counting them and keeping the largest lead for the report.
 */
#include "backend/TimeProviderTimestampSanitizer.h"

#include <vector>

#include "engine/Enum.h"

const std::string& TimeProviderTimestampSanitizer::UtcDayKey() {
  static const std::string key = engine::Enum::ToString(ETimeProviderEvent::UtcDay);
  return key;
}

FutureTimestampReport TimeProviderTimestampSanitizer::Sanitize(engine::DateTime serverNow,
                                                               engine::TimeSpan tolerance) {
  FutureTimestampReport report{SourceName, 0, engine::TimeSpan::Zero()};
  // A copy: the storage is written while the keys are walked.
  const std::vector<std::string> keys = _storage->AllKeys();
  for (const std::string& key : keys) {
    EventModel model;
    engine::TimeSpan ahead;
    // Also skips a key whose event can no longer be read.
    if (!_storage->TryGet(key, model) ||
        !FutureTimestamps::IsAhead(model.StartTime, serverNow, tolerance, ahead))
      continue;
    EventModel pulledBack;
    // With server time 14:30, the day event restarts at 00:00 of that date and another event at
    // 14:30.
    pulledBack.StartTime = key == UtcDayKey() ? serverNow.Date() : serverNow;
    pulledBack.Duration = model.Duration;
    _storage->Set(key, pulledBack);
    ++report.Count;
    if (ahead > report.MaxAhead) report.MaxAhead = ahead;
  }
  return report;
}
