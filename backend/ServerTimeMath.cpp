/*
 * Turns the bodies of time answers into typed values, and a server instant plus the monotonic
 * times around its request into a clock anchor. Both answer parsers take the same path: the body
 * must be a JSON object, then an instant is read under that answer's own key names, then the
 * optional members. A missing or unusable instant fails the parse, while a missing optional member
 * does not. No state is kept between calls, and a refusal comes back as false with a short reason
 * in `error`.
 */
#include "backend/ServerTimeMath.h"

#include <cmath>
#include <exception>

#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/time/DateTimeParse.h"

// Example: sent at 10.0 s, received at 10.4 s, server says 12:00:00.0. The RTT is 0.4 s, so the
// anchor is 12:00:00.2 at monotonic 10.4 s. On false the anchor is left as it was.
bool ServerTimeMath::TryCreateAnchor(engine::DateTime serverUtc, engine::TimeSpan monotonicSent,
                                     engine::TimeSpan monotonicReceived, engine::TimeSpan maxRtt,
                                     ServerTimeAnchor& anchor, std::string& error) {
  const engine::TimeSpan rtt = monotonicReceived - monotonicSent;
  if (rtt < engine::TimeSpan::Zero()) {
    error = "negative rtt";
    return false;
  }
  if (rtt > maxRtt) {
    error = engine::text::Format(engine::CultureInfo::Invariant(), "rtt {0:F0}ms > {1:F0}ms",
                                 rtt.TotalMilliseconds(), maxRtt.TotalMilliseconds());
    return false;
  }
  error.clear();
  // SpecifyKind only relabels the value as UTC and does not shift it. Half the RTT assumes both
  // legs took equally long; for an instant stamped between sending and receiving, the error is at
  // most that half, which is why maxRtt bounds it.
  anchor.Utc = engine::DateTime::SpecifyKind(serverUtc, engine::DateTimeKind::Utc).AddTicks(rtt.Ticks() / 2);
  anchor.Monotonic = monotonicReceived;
  anchor.Rtt = rtt;
  return true;
}

std::int32_t ServerTimeMath::ResolveTolerance(std::optional<std::int32_t> received,
                                              std::optional<std::int32_t> lastKnown) {
  // Zero or a negative value counts as absent: received 0 with last known 45 gives 45.
  if (received && *received >= 1) return *received;
  if (lastKnown && *lastKnown >= 1) return *lastKnown;
  return DefaultToleranceSeconds;
}

bool ServerTimeMath::TryParseObject(std::string_view json, engine::Json& object, std::string& error) {
  if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    error = "empty body";
    return false;
  }
  std::string readerError;
  auto value = engine::json::TryParse(json, &readerError);
  if (!value) {
    error = "bad json: " + readerError;
    return false;
  }
  if (!value->is_object()) {
    error = "not an object";
    return false;
  }
  object = std::move(*value);
  return true;
}

bool ServerTimeMath::TryReadServerUtc(const engine::Json& object, std::string_view unixMsKey,
                                      std::string_view utcKey, engine::DateTime& utc, std::string& error) {
  engine::DateTime instant;
  const engine::Json* unixMs = engine::json::Find(object, unixMsKey);
  const engine::Json* text = engine::json::Find(object, utcKey);
  // The number wins when both members are present, and one out of range fails without trying the
  // text. A number member of another JSON type falls through to the text.
  if (unixMs && unixMs->is_number()) {
    // Halves round to the even millisecond.
    const double ms = std::nearbyint(unixMs->get<double>());
    // Written as a negated range so that NaN, which fails both comparisons, is refused. It must
    // precede the cast, because converting a double outside the int64 range is undefined.
    if (!(ms >= static_cast<double>(engine::DateTime::MinUnixMilliseconds) &&
          ms <= static_cast<double>(engine::DateTime::MaxUnixMilliseconds))) {
      error = std::string(unixMsKey) + " out of range";
      return false;
    }
    instant = engine::DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(ms));
  } else if (text && text->is_string()) {
    // Text without an offset is taken as UTC, and text with one is converted: 03:00+03:00 becomes
    // 00:00 UTC.
    const auto parsed = engine::TryParseDateTime(
        text->get<std::string>(), engine::CultureInfo::Invariant(),
        engine::DateTimeStyles::AssumeUniversal | engine::DateTimeStyles::AdjustToUniversal);
    if (!parsed) {
      error = std::string(utcKey) + " unparsable";
      return false;
    }
    instant = *parsed;
  } else {
    error = "no server time";
    return false;
  }
  instant = engine::DateTime::SpecifyKind(instant, engine::DateTimeKind::Utc);
  // Both years are inclusive. This also stops values in the wrong unit: 1714521600, a count of
  // seconds read as milliseconds, lands in January 1970.
  if (instant.Year() < MinValidYear || instant.Year() > MaxValidYear) {
    error = "server time out of range: " + instant.ToString("o", engine::CultureInfo::Invariant());
    return false;
  }
  utc = instant;
  return true;
}

std::optional<std::int32_t> ServerTimeMath::ReadPositiveInt(const engine::Json& object,
                                                            std::string_view key) {
  const engine::Json* member = engine::json::Find(object, key);
  if (!member || !member->is_number()) return std::nullopt;
  const double value = member->get<double>();
  // The check comes before truncation, so 0.9 gives none rather than 0, while 59.9 gives 59. NaN
  // is refused as well.
  if (!(value >= 1 && value <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

bool ServerTimeMath::TryParseTime(std::string_view json, ServerTimeSnapshot& snapshot, std::string& error) {
  engine::Json object;
  if (!TryParseObject(json, object, error)) return false;
  engine::DateTime utc;
  if (!TryReadServerUtc(object, "unixTimeMs", "utc", utc, error)) return false;
  snapshot.ServerUtc = utc;
  snapshot.ToleranceSeconds = ReadPositiveInt(object, "toleranceSeconds");
  error.clear();
  return true;
}

namespace {

// A string's own value, the JSON text of anything else.
std::optional<std::string> MemberText(const engine::Json& object, std::string_view key) {
  const engine::Json* member = engine::json::Find(object, key);
  if (!member) return std::nullopt;
  if (member->is_string()) return member->get<std::string>();
  return engine::json::Write(*member);
}

}  // namespace

bool ServerTimeMath::TryParseCheck(std::string_view json, ServerTimeCheckData& data, std::string& error) {
  engine::Json object;
  if (!TryParseObject(json, object, error)) return false;
  // Filled aside and moved out last, so a failed parse leaves the caller's `data` untouched.
  ServerTimeCheckData read;
  if (!TryReadServerUtc(object, "serverUnixTimeMs", "serverUtc", read.ServerUtc, error)) return false;
  const engine::Json* inSync = engine::json::Find(object, "inSync");
  // Anything but a JSON true reads as not in sync. A missing drift reads as 0, so 0 alone does not
  // show that the server measured one.
  read.InSync = inSync && inSync->is_boolean() && inSync->get<bool>();
  const engine::Json* drift = engine::json::Find(object, "driftSeconds");
  read.DriftSeconds = drift && drift->is_number() ? drift->get<double>() : 0.0;
  read.ToleranceSeconds = ReadPositiveInt(object, "toleranceSeconds");
  read.Code = MemberText(object, "code");
  read.Message = MemberText(object, "message");
  data = std::move(read);
  error.clear();
  return true;
}
