#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/ServerTimeRecords.h"
#include "core/ServerTimeCheckResult.h"
#include "engine/json/JsonFwd.h"

// The server clock's arithmetic and the readers of the time endpoints' answers.
class ServerTimeMath {
 public:
  static constexpr std::int32_t DefaultToleranceSeconds = 60;
  static constexpr int MinValidYear = 2020;
  static constexpr int MaxValidYear = 2100;

  // The server instant plus half the RTT, at the monotonic time the answer arrived. False with "negative
  // rtt" or "rtt {0:F0}ms > {1:F0}ms"; an RTT equal to the maximum is accepted.
  static bool TryCreateAnchor(engine::DateTime serverUtc, engine::TimeSpan monotonicSent,
                              engine::TimeSpan monotonicReceived, engine::TimeSpan maxRtt,
                              ServerTimeAnchor& anchor, std::string& error);
  // The received value when at least 1, else the last known when at least 1, else 60.
  static std::int32_t ResolveTolerance(std::optional<std::int32_t> received,
                                       std::optional<std::int32_t> lastKnown);

  // {"unixTimeMs": number} or {"utc": text}, with an optional "toleranceSeconds".
  static bool TryParseTime(std::string_view json, ServerTimeSnapshot& snapshot, std::string& error);
  // The device clock check's answer: "serverUnixTimeMs" or "serverUtc" and the optional members.
  static bool TryParseCheck(std::string_view json, ServerTimeCheckData& data, std::string& error);

  // The inner steps.
  static bool TryParseObject(std::string_view json, engine::Json& object, std::string& error);
  static bool TryReadServerUtc(const engine::Json& object, std::string_view unixMsKey,
                               std::string_view utcKey, engine::DateTime& utc, std::string& error);
  // A JSON number from 1 to 2147483647, truncated; none otherwise.
  static std::optional<std::int32_t> ReadPositiveInt(const engine::Json& object, std::string_view key);
};
