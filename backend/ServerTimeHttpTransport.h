/*
 * Declares the HTTP side of server time: its paths, the status codes it tells apart and the
 * services it works through. Callers get a result object from each coroutine instead of the raw
 * HTTP outcome, and their cancellation token is passed on to the HTTP call. Nothing is kept
 * between requests, and retrying is left to the caller.
 */
#pragma once

#include <memory>

#include "backend/IServerTimeEndpoint.h"
#include "backend/IServerTimeTransport.h"
#include "backend/ServerTimeSettings.h"
#include "core/GameClock.h"
#include "engine/di/Deps.h"
#include "sdk/http/Http.h"

// The time endpoints of the meta server over HTTP: GET "/api/v1/time" and POST "/api/v1/time/check",
// without the session's token.
class ServerTimeHttpTransport final : public IServerTimeTransport {
 public:
  static constexpr const char* TimePath = "/api/v1/time";
  static constexpr const char* CheckPath = "/api/v1/time/check";
  // Not an HTTP status: it marks a result for which no request went out.
  static constexpr std::int64_t HttpNone = 0;
  static constexpr std::int64_t HttpOk = 200;
  static constexpr std::int64_t HttpBadRequest = 400;
  static constexpr std::int64_t HttpNotFound = 404;
  // Only the check call gives this code and HttpBadRequest a meaning of their own.
  static constexpr std::int64_t HttpConflict = 409;

  using Inject =
      engine::di::Deps<IServerTimeEndpoint, IMonotonicClock, ServerTimeSettings, sdk::http::IHttpClient>;
  using Interfaces = engine::di::Implements<IServerTimeTransport>;
  ServerTimeHttpTransport(std::shared_ptr<IServerTimeEndpoint> endpoint,
                          std::shared_ptr<IMonotonicClock> monotonic,
                          std::shared_ptr<ServerTimeSettings> settings,
                          std::shared_ptr<sdk::http::IHttpClient> http)
      : _endpoint(std::move(endpoint)),
        _monotonic(std::move(monotonic)),
        _settings(std::move(settings)),
        _http(std::move(http)) {}

  // The coroutine works on this object's members, so the transport must outlive the awaited task.
  engine::Task<ServerTimeResult> GetTimeAsync(engine::CancellationToken token) override;
  engine::Task<ServerTimeCheckResult> CheckAsync(std::int64_t clientUnixTimeMs,
                                                 engine::CancellationToken token) override;

 private:
  std::shared_ptr<IServerTimeEndpoint> _endpoint;
  std::shared_ptr<IMonotonicClock> _monotonic;
  std::shared_ptr<ServerTimeSettings> _settings;
  std::shared_ptr<sdk::http::IHttpClient> _http;
};
