#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/auth/AuthRequests.h"
#include "backend/auth/AuthResolveResponse.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

namespace sdk::http {
class IHttpClient;
}

// Posts a sign-in identity to the auth server's resolve endpoints. Keeps no state.
//
// A failure is an AuthServerException ("Malformed auth response: …" for an answer without uuid, "HTTP …"
// for an answer with an error status), the web layer's RequestError when no answer came, a JSON reader
// error for an answer that is not JSON, or the cancellation. The connect token never shows in a log line
// or a message; the Yandex resolve logs the player id only as a short hash, and neither name nor photo.
class AuthServerClient {
 public:
  static constexpr int TimeoutSeconds = 30;

  static engine::Task<AuthResolveResponse> ResolveYandexAsync(sdk::http::IHttpClient& client,
                                                              YandexAuthRequest request,
                                                              engine::CancellationToken token);
  static engine::Task<AuthResolveResponse> ResolveQuvixAsync(sdk::http::IHttpClient& client,
                                                             QuvixAuthRequest request,
                                                             engine::CancellationToken token);

  // Every "connectToken" string value in the text reads "redacted": through the JSON tree when the text is
  // JSON (anything else in it unchanged), else by pattern.
  static std::optional<std::string> RedactConnectToken(const std::optional<std::string>& body);
  // "null", "empty", or the text on one line in double quotes with its double quotes as apostrophes.
  static std::string Quote(const std::optional<std::string>& value);
  // The first 8 hex digits of the text's MD5, for a log line that must tell players apart without naming
  // them.
  static std::string ShortHash(std::string_view text);

 private:
  static engine::Task<AuthResolveResponse> PostResolveAsync(sdk::http::IHttpClient& client, std::string url,
                                                            std::string requestJson, std::string loggedBody,
                                                            std::optional<std::string> clientVersion,
                                                            engine::CancellationToken token);
};
