/*
 * Fetches the server's time and checks the device clock against it over HTTP. Both calls take the
 * same path: get a URL from the endpoint, build a request with the settings' timeout and the
 * common headers, await MetaHttp, then turn the HTTP code and body into a result object. Failures
 * found along the way come back as a status with a code and a text.
 */
#include "backend/ServerTimeHttpTransport.h"

#include <string>
#include <utility>

#include "backend/MetaHttp.h"
#include "backend/ServerTimeMath.h"
#include "engine/task/Task.h"

engine::Task<ServerTimeResult> ServerTimeHttpTransport::GetTimeAsync(engine::CancellationToken token) {
  std::string url;
  // Without a URL nothing is sent, and the result carries HttpNone in place of a server's code.
  if (!_endpoint->TryBuildUrl(TimePath, url)) {
    co_return ServerTimeResult::Fail(EServerTimeRequestStatus::Failed, HttpNone, "No meta url");
  }
  sdk::http::Request request = sdk::http::Request::Get(std::move(url));
  request.Timeout(_settings->RequestTimeoutSeconds());
  MetaHttp::SetCommonHeaders(request, std::nullopt);
  // The services outlive the loop that awaits this; the clock is held for the whole exchange.
  const std::shared_ptr<IMonotonicClock> monotonic = _monotonic;
  // The two readings sit as close around the exchange as possible, since their difference is the
  // round trip: 10.0 s and 10.4 s give 0.4 s. Monotonic time keeps a change of the device clock in
  // between from distorting it.
  const engine::TimeSpan sent = monotonic->Elapsed();
  engine::Task<MetaHttpOutcome> send = MetaHttp::SendAsync(*_http, std::move(request), token);
  MetaHttpOutcome outcome = co_await send;
  const engine::TimeSpan received = monotonic->Elapsed();
  // Tested before the general error, because the clock service ends server time on NotFound but
  // retries after Failed.
  if (outcome.Code == HttpNotFound) {
    co_return ServerTimeResult::Fail(EServerTimeRequestStatus::NotFound, HttpNotFound,
                                     outcome.Error.value_or("not found"));
  }
  if (outcome.Error)
    co_return ServerTimeResult::Fail(EServerTimeRequestStatus::Failed, outcome.Code, outcome.Error);
  ServerTimeSnapshot snapshot;
  std::string error;
  // An answer that can't be parsed is a failure even with code 200, and keeps that code beside the
  // parser's error.
  if (!ServerTimeMath::TryParseTime(outcome.Body.value_or(""), snapshot, error)) {
    co_return ServerTimeResult::Fail(EServerTimeRequestStatus::Failed, outcome.Code, error);
  }
  co_return ServerTimeResult::Success(snapshot, sent, received, outcome.Code);
}

engine::Task<ServerTimeCheckResult> ServerTimeHttpTransport::CheckAsync(std::int64_t clientUnixTimeMs,
                                                                        engine::CancellationToken token) {
  std::string url;
  if (!_endpoint->TryBuildUrl(CheckPath, url)) {
    co_return ServerTimeCheckResult::Fail(EServerTimeCheckStatus::Failed, HttpNone, "No meta url");
  }
  // The only value is an integer, so the JSON can be joined as text without escaping.
  sdk::http::Request request = MetaHttp::CreateJsonPost(
      std::move(url), "{\"clientUnixTimeMs\":" + std::to_string(clientUnixTimeMs) + "}",
      _settings->RequestTimeoutSeconds());
  MetaHttp::SetCommonHeaders(request, std::nullopt);
  engine::Task<MetaHttpOutcome> send = MetaHttp::SendAsync(*_http, std::move(request), token);
  MetaHttpOutcome outcome = co_await send;
  const std::string error = outcome.Error.value_or("request failed");
  EServerTimeCheckStatus status;
  // 409 and 400 are answers here, not failures: their bodies are parsed below just like that of a
  // 200. A body that can't be parsed turns any of the three into Failed.
  switch (outcome.Code) {
    case HttpOk:
      status = EServerTimeCheckStatus::InSync;
      break;
    case HttpConflict:
      status = EServerTimeCheckStatus::Drift;
      break;
    case HttpBadRequest:
      status = EServerTimeCheckStatus::BadData;
      break;
    case HttpNotFound:
      co_return ServerTimeCheckResult::Fail(EServerTimeCheckStatus::NotFound, HttpNotFound, error);
    default:
      co_return ServerTimeCheckResult::Fail(EServerTimeCheckStatus::Failed, outcome.Code, error);
  }
  ServerTimeCheckData data;
  std::string parseError;
  if (!ServerTimeMath::TryParseCheck(outcome.Body.value_or(""), data, parseError)) {
    co_return ServerTimeCheckResult::Fail(EServerTimeCheckStatus::Failed, outcome.Code, parseError);
  }
  co_return ServerTimeCheckResult::WithData(status, std::move(data), outcome.Code);
}
