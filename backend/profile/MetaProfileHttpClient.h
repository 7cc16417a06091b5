#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/auth/AuthResolveResponse.h"
#include "backend/profile/MetaProfileResults.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "sdk/http/Http.h"

// Loads and saves the whole player profile on the session's meta server
// ("/api/v1/player/state"), with the session's connect token. Every server or
// transport failure ends as a result; only a cancellation leaves.
class MetaProfileHttpClient {
 public:
  static constexpr const char* StatePath = "/api/v1/player/state";
  static constexpr std::int32_t LoadTimeoutSeconds = 15;
  static constexpr std::int32_t SaveTimeoutSeconds = 60;
  static constexpr std::int64_t HttpNone = 0;
  static constexpr std::int64_t HttpBadRequest = 400;
  static constexpr std::int64_t HttpUnauthorized = 401;
  static constexpr std::int64_t HttpForbidden = 403;
  static constexpr std::int64_t HttpPayloadTooLarge = 413;

  static bool TryBuildStateUrl(const std::optional<MetaServerInfo>& meta, std::string& url);
  static engine::Task<MetaProfileLoadResult> LoadAsync(sdk::http::IHttpClient& http,
                                                       engine::CancellationToken token);
  static engine::Task<MetaProfileSaveResult> SaveAsync(sdk::http::IHttpClient& http, std::string payloadJson,
                                                       engine::CancellationToken token);
};
