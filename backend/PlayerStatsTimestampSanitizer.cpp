/*
 * Sets player date statistics that lie ahead of the server time back to it and reports how many
 * were changed.
 */
#include "backend/PlayerStatsTimestampSanitizer.h"

#include "engine/Enum.h"

FutureTimestampReport PlayerStatsTimestampSanitizer::Sanitize(engine::DateTime serverNow,
                                                              engine::TimeSpan tolerance) {
  FutureTimestampReport report{SourceName, 0, engine::TimeSpan::Zero()};
  for (const EPlayerStatDateTime stat : engine::Enum::GetValues<EPlayerStatDateTime>()) {
    engine::TimeSpan ahead;
    if (!FutureTimestamps::IsAhead(_storage->GetStat(stat), serverNow, tolerance, ahead)) continue;
    _storage->SetStat(stat, serverNow);
    ++report.Count;
    // The largest lead is kept, not the sum: 2 h and 5 h ahead report 5 h.
    if (ahead > report.MaxAhead) report.MaxAhead = ahead;
  }
  return report;
}
