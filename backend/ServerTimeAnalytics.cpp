/*
 * Turns server time incidents into analytics events with a few short parameters. The reporting
 * methods build their parameter lists and hand them to Send, which looks up the dispatcher and
 * drops the event when there is none. Durations go out as coarse bucket names instead of exact
 * values.
 */
#include "backend/ServerTimeAnalytics.h"

#include <exception>
#include <utility>

#include "engine/text/Utf.h"

void ServerTimeAnalytics::SyncFailed(std::int64_t httpCode, std::int32_t attempt,
                                     const std::optional<std::string>& reason) {
  // An absent reason is sent as an empty string, so the event carries the same three parameters
  // each time. The HTTP code goes as text, the attempt as a number.
  Send(SyncFailedEvent,
       {{CodeParameter, engine::Value(std::to_string(httpCode))},
        {AttemptParameter, engine::Value(attempt)},
        {ReasonParameter,
         engine::Value(reason ? engine::text::Utf16Left(*reason, MaxReasonLength) : std::string())}});
}

void ServerTimeAnalytics::Drift(engine::TimeSpan deviceOffset) {
  // Bucket expects a non-negative span: a raw offset of -2 hours would land in lt_5m, while its
  // magnitude gives 1h_1d. The sign is reported apart, as the direction.
  const engine::TimeSpan magnitude = deviceOffset < engine::TimeSpan::Zero() ? -deviceOffset : deviceOffset;
  Send(DriftEvent, {{BucketParameter, engine::Value(Bucket(magnitude))},
                    {DirectionParameter,
                     engine::Value(std::string(deviceOffset > engine::TimeSpan::Zero() ? "device_behind"
                                                                                       : "device_ahead"))}});
}

void ServerTimeAnalytics::Disabled404() {
  Send(Disabled404Event, {});
}

void ServerTimeAnalytics::Sanitized(const std::string& source, std::int32_t count,
                                    engine::TimeSpan maxAhead) {
  Send(SanitizedEvent, {{SourceParameter, engine::Value(source)},
                        {CountParameter, engine::Value(count)},
                        {BucketParameter, engine::Value(Bucket(maxAhead))}});
}

void ServerTimeAnalytics::OfflineAhead(engine::TimeSpan maxAhead) {
  Send(OfflineAheadEvent, {{BucketParameter, engine::Value(Bucket(maxAhead))}});
}

std::string ServerTimeAnalytics::Bucket(engine::TimeSpan d) {
  // The bounds rise, so the first one above the span wins: exactly 5 minutes fails the first test
  // and gives 5m_1h.
  if (d < engine::TimeSpan::FromMinutes(5)) return "lt_5m";
  if (d < engine::TimeSpan::FromHours(1)) return "5m_1h";
  if (d < engine::TimeSpan::FromDays(1)) return "1h_1d";
  if (d < engine::TimeSpan::FromDays(7)) return "1d_7d";
  if (d < engine::TimeSpan::FromDays(30)) return "7d_30d";
  return "gte_30d";
}

void ServerTimeAnalytics::Send(const char* eventName, std::vector<AnalyticsParameter> parameters) {
  std::shared_ptr<IAnalyticsEventDispatcher> dispatcher;
  // The lookup may throw; a std::exception here drops the event instead of reaching the caller.
  try {
    dispatcher = _dispatcher.Value();
  } catch (const std::exception&) {
    return;
  }
  if (dispatcher) dispatcher->LogEvent(eventName, parameters);
}
