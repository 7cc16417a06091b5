#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "sdk/http/Http.h"

// The outcome of one meta server exchange: the HTTP status (0 without an answer), the body and the error.
struct MetaHttpOutcome {
  std::int64_t Code = 0;
  std::optional<std::string> Body;
  std::optional<std::string> Error;
};

// Requests of the backend clients: JSON bodies, the common headers, and a send that reduces every outcome
// to a status, body and error.
class MetaHttp {
 public:
  static constexpr const char* JsonContentType = "application/json";

  // POST of `json` as it is, "Content-Type" set, the answer buffered.
  static sdk::http::Request CreateJsonPost(std::string url, std::string json, std::int32_t timeoutSeconds);
  // "Accept", then "Authorization: Bearer <token>" when a token is given (an empty one too), then
  // "X-Client-Version".
  static void SetCommonHeaders(sdk::http::Request& request, const std::optional<std::string>& connectToken);
  // Only a cancellation leaves it; every other failure ends as an error text ("request failed" when the
  // client gave none).
  static engine::Task<MetaHttpOutcome> SendAsync(sdk::http::IHttpClient& client, sdk::http::Request request,
                                                 engine::CancellationToken token);
};
