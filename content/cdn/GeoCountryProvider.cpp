/*
 * Looks up the player's country over HTTP in a retry loop. Each attempt turns a failed response,
 * an answer without a usable code or an exception into an empty result, so the loop has a single
 * case to retry; cancellation alone passes through. Failed attempts are recorded with their own
 * duration, the final success or surrender with the time since the first attempt began.
 */
#include "content/cdn/GeoCountryProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/text/Text.h"
#include "engine/text/Utf.h"
#include "sdk/http/Http.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {
// Whole milliseconds with the fraction cut off: 1.2345 s gives 1234.
std::int64_t GeoMsSince(double start) {
  return static_cast<std::int64_t>((engine::Time::realtimeSinceStartupAsDouble() - start) * 1000.0);
}
}  // namespace

GeoCountryProvider::GeoCountryProvider(std::shared_ptr<CdnRoutingSettings> settings,
                                       std::shared_ptr<sdk::http::IHttpClient> http)
    : _settings(std::move(settings)), _http(std::move(http)) {}

std::optional<std::string> GeoCountryProvider::NormalizeAnswerCode(std::string_view code) {
  std::string normalized = engine::text::ToUpperInvariant(engine::text::Trim(code));
  // Length is counted in UTF-16 units rather than bytes, and the characters themselves are not
  // checked: " ru " gives "RU", "RUS" gives none.
  if (engine::text::Utf16Length(normalized) != 2) return std::nullopt;
  return normalized;
}

engine::Task<std::optional<std::string>> GeoCountryProvider::GetCountryCodeAsync() {
  // At least one request is sent, even when the setting is zero or negative.
  const int attempts = std::max(1, _settings->GeoAttempts());
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  // With the default settings, two attempts that time out take about 4 + 0.5 + 4 = 8.5 s, longer
  // than the route resolver's default deadline of 8 s, so a success on the second attempt may come
  // too late for the current run.
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    engine::Task<std::optional<std::string>> fetch = FetchAsync(attempt);
    std::optional<std::string> code = co_await fetch;
    if (code && !code->empty()) {
      StartupBlackBox::Record("cdn_geo_ok", fmt::format("{}:{}:{}", *code, attempt, GeoMsSince(start)));
      co_return code;
    }
    // No pause follows the last attempt, as it would only delay giving up.
    if (attempt < attempts)
      co_await engine::Delay(static_cast<double>(_settings->GeoRetryDelaySeconds()), engine::TimeKind::Realtime);
  }
  StartupBlackBox::Record("cdn_geo_giveup", fmt::format("{}:{}", attempts, GeoMsSince(start)));
  co_return std::nullopt;
}

engine::Task<std::optional<std::string>> GeoCountryProvider::FetchAsync(int attempt) {
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  std::string failure;
  std::string failureType;
  try {
    auto request = sdk::http::Request::Get(_settings->GeoServiceUrl())
                       .Timeout(std::max(1, _settings->RequestTimeoutSeconds()));
    engine::Task<sdk::http::Response> send = _http->Send(std::move(request));
    const sdk::http::Response response = co_await send;
    // Checked before parsing, so the body of a failed response is not read as JSON.
    if (!response.IsSuccess()) {
      StartupBlackBox::Record("cdn_geo_failed", fmt::format("{}:{}:{}:{}", attempt, sdk::http::ResultKindName(response.kind),
                                                            response.status, GeoMsSince(start)));
      engine::Log::Warning(fmt::format("[CDN] geo lookup #{} failed: {} {}", attempt,
                                       sdk::http::ResultKindName(response.kind), response.error));
      co_return std::nullopt;
    }
    const engine::Json answer = engine::json::Parse(response.body);
    std::optional<std::string> code;
    // A missing "cc", one that is not a string and one of the wrong length all leave `code` empty
    // and are reported as "parse".
    if (const auto* cc = engine::json::Find(answer, "cc"); cc && cc->is_string())
      code = NormalizeAnswerCode(cc->get<std::string>());
    if (!code) {
      StartupBlackBox::Record("cdn_geo_failed", fmt::format("{}:parse:{}", attempt, GeoMsSince(start)));
      engine::Log::Warning(
          fmt::format("[CDN] geo lookup #{}: страна не разобрана из ответа '{}'", attempt, response.body));
    }
    co_return code;
  } catch (const engine::OperationCanceled&) {
    throw;
  } catch (const std::exception& e) {
    failure = e.what();
    failureType = engine::ExceptionTypeName(e);
  }
  StartupBlackBox::Record("cdn_geo_failed", fmt::format("{}:{}:{}", attempt, failureType, GeoMsSince(start)));
  engine::Log::Warning(fmt::format("[CDN] geo lookup #{} failed: {}", attempt, failure));
  co_return std::nullopt;
}
