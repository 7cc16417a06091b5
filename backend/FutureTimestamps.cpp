/*
 * Decides whether a saved time lies too far past the server's, working on tick differences.
 */
#include "backend/FutureTimestamps.h"

bool FutureTimestamps::IsAhead(engine::DateTime value, engine::DateTime serverNow, engine::TimeSpan tolerance,
                               engine::TimeSpan& ahead) {
  ahead = engine::TimeSpan::Zero();
  if (value.Ticks() == engine::DateTime::MinValue().Ticks()) return false;
  const engine::TimeSpan difference = engine::TimeSpan::FromTicks(value.Ticks() - serverNow.Ticks());
  // With a tolerance of 5 minutes, exactly 5 ahead passes; 6 ahead reports the full 6, not the
  // excess of 1.
  if (difference <= tolerance) return false;
  ahead = difference;
  return true;
}
