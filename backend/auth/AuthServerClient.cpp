/*
 * Posts a sign-in request to the auth server and turns the answer into an AuthResolveResponse or
 * an exception. The two public resolves differ in URL, body and what may be logged, and share
 * PostResolveAsync for headers, sending and reading the answer. Answer bodies pass through
 * RedactConnectToken before they reach a log line or an exception text, because the connect token
 * is a credential.
 */
#include "backend/auth/AuthServerClient.h"

#include <regex>
#include <utility>

#include "backend/auth/ServerEndpoints.h"
#include "engine/Log.h"
#include "engine/codec/Md5.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/task/Task.h"
#include "sdk/http/Http.h"

namespace {

constexpr const char* kAuthTag = "AuthServerClient";
constexpr const char* kAuthOperation = "PostResolveAsync";

// Replaces every "connectToken" string member anywhere in the tree; true when one was there.
bool RedactTree(engine::Json& node) {
  bool found = false;
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      // A "connectToken" that is not a string goes to the other branch, which searches inside it.
      if (it.key() == "connectToken" && it.value().is_string()) {
        it.value() = "redacted";
        found = true;
      } else {
        // The recursive call stands first on purpose: with `found ||` in front, short-circuiting
        // would skip later members once one token was found and leave their tokens in the text.
        found = RedactTree(it.value()) || found;
      }
    }
  } else if (node.is_array()) {
    for (auto& element : node) found = RedactTree(element) || found;
  }
  return found;
}

}  // namespace

engine::Task<AuthResolveResponse> AuthServerClient::ResolveYandexAsync(sdk::http::IHttpClient& client,
                                                                       YandexAuthRequest request,
                                                                       engine::CancellationToken token) {
  const auto settings = engine::serialization::JsonSettings::Plain();
  std::string json = engine::serialization::Serialize(request, settings);
  // The log line shows who signed in as a hash only, and leaves out the name and the photo.
  YandexAuthRequest logged = request;
  // The same id gives the same hash, so one player's log lines can still be matched to each other.
  if (logged.Id) logged.Id = ShortHash(*logged.Id);
  logged.Name.reset();
  logged.Photo.reset();
  engine::Json loggedJson = engine::serialization::ToJson(logged, settings);
  // The resets clear the values, and erasing drops the members themselves from the logged JSON.
  loggedJson.erase("name");
  loggedJson.erase("photo");
  return PostResolveAsync(client, ServerEndpoints::YandexResolveUrl(), std::move(json),
                          engine::json::Write(loggedJson), request.ClientVersion, std::move(token));
}

engine::Task<AuthResolveResponse> AuthServerClient::ResolveQuvixAsync(sdk::http::IHttpClient& client,
                                                                      QuvixAuthRequest request,
                                                                      engine::CancellationToken token) {
  std::string json = engine::serialization::Serialize(request, engine::serialization::JsonSettings::Plain());
  // The logged body is empty because PostResolveAsync writes log lines for the Yandex URL only.
  return PostResolveAsync(client, ServerEndpoints::QuvixResolveUrl(), std::move(json), {},
                          request.ClientVersion, std::move(token));
}

// A coroutine: the strings and the token are taken by value so they outlive the suspension, but
// `client` is a reference and must stay alive until the task ends. Failures arrive as exceptions:
// RequestError when there was no readable answer, AuthServerException when there was one but it
// was an HTTP failure or lacked a uuid.
engine::Task<AuthResolveResponse> AuthServerClient::PostResolveAsync(sdk::http::IHttpClient& client,
                                                                     std::string url, std::string requestJson,
                                                                     std::string loggedBody,
                                                                     std::optional<std::string> clientVersion,
                                                                     engine::CancellationToken token) {
  // The URL is the only sign of which sign-in is running, so the Quvix flow logs nothing here.
  const bool logging = url == ServerEndpoints::YandexResolveUrl();
  if (logging) {
    engine::Log::Info("[AuthServerClient] PostResolveAsync: enter url=" + url +
                      " clientVersion=" + Quote(clientVersion) + " body=" + Quote(loggedBody));
  }
  sdk::http::Request request = sdk::http::Request::Post(url, std::move(requestJson));
  request.Header("Content-Type", "application/json");
  request.Header("Accept", "application/json");
  // The header is sent even without a version, with an empty value.
  request.Header("X-Client-Version", clientVersion.value_or(""));
  request.Timeout(TimeoutSeconds);

  engine::Task<sdk::http::Response> send = client.Send(std::move(request), token);
  sdk::http::Response response = co_await send;
  // No answer at all, or one that could not be read: the web layer's own error.
  if (response.kind == sdk::http::ResultKind::ConnectionError ||
      response.kind == sdk::http::ResultKind::DataProcessingError) {
    throw sdk::http::RequestError(response.kind, response.status, response.error, {});
  }
  const std::optional<std::string> answer = std::move(response.body);
  // Computed once for the log lines and exception texts below. Only the parsing reads the raw
  // `answer`, since the caller needs the real token.
  const std::string redacted = RedactConnectToken(answer).value_or("");
  if (response.IsSuccess()) {
    if (logging) {
      engine::Log::Info("[" + std::string(kAuthTag) + "] " + kAuthOperation +
                        ": exit code=" + std::to_string(response.status) + " body=" + Quote(redacted));
    }
    // Stays none for a blank body or for JSON that is not an object; both then end as malformed.
    std::optional<AuthResolveResponse> read;
    if (answer && answer->find_first_not_of(" \t\r\n") != std::string::npos) {
      const engine::Json root = engine::json::Parse(*answer);
      if (root.is_object()) {
        read = engine::serialization::FromJson<AuthResolveResponse>(
            root, engine::serialization::JsonSettings::Plain());
      }
    }
    // The uuid alone decides success. An answer without `Meta` or `ConnectToken` is returned too,
    // so callers must check those themselves.
    if (read && read->Uuid && !read->Uuid->empty()) co_return std::move(*read);
    if (logging) {
      engine::Log::Error("[AuthServerClient] PostResolveAsync: branch=malformed uuid=" +
                         (read ? Quote(read->Uuid) : std::string("null")) + " body=" + Quote(redacted));
    }
    throw AuthServerException("Malformed auth response: " + redacted);
  }
  if (logging) {
    engine::Log::Error(
        "[AuthServerClient] PostResolveAsync: branch=httpFailed code=" + std::to_string(response.status) +
        " error=" + Quote(response.error) + " body=" + Quote(redacted));
  }
  // The status leads the message, so a 503 begins with "HTTP 503".
  throw AuthServerException("HTTP " + std::to_string(response.status) + " " + response.error + ": " +
                            redacted);
}

std::optional<std::string> AuthServerClient::RedactConnectToken(const std::optional<std::string>& body) {
  if (!body || body->empty()) return body;
  if (auto tree = engine::json::TryParse(*body)) {
    // Without a token the body is returned exactly as received; with one it is written again from
    // the tree, so its spacing may change.
    return RedactTree(*tree) ? engine::json::Write(*tree) : *body;
  }
  // Fallback for text that does not parse as JSON: "connectToken": "abc" becomes "connectToken":
  // "redacted", with the spacing around the colon kept by the first group.
  static const std::regex pattern(R"(("connectToken"\s*:\s*")([^"]*)("))");
  return std::regex_replace(*body, pattern, "$1redacted$3");
}

// Keeps none, empty and real text apart in a log line: null, empty, or the text in quotes. Line
// breaks become spaces so an entry stays on one line, and inner double quotes become single ones
// so the closing quote is unambiguous.
std::string AuthServerClient::Quote(const std::optional<std::string>& value) {
  if (!value) return "null";
  if (value->empty()) return "empty";
  std::string out = "\"";
  for (const char c : *value) {
    if (c == '\r' || c == '\n') {
      out += ' ';
    } else if (c == '"') {
      out += '\'';
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string AuthServerClient::ShortHash(std::string_view text) {
  // Keeps the first 8 of the 32 hex digits: enough to compare log lines by, not a unique key.
  return engine::Md5Hex(text).substr(0, 8);
}
