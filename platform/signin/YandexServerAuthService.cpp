/*
 * Trades a player's request for a backend session in a fixed order: validate the request, ask the
 * auth server, check the answer, store it. Each failed step returns at once with a status that
 * tells a bad request, a failed call and an unusable answer apart. The stored result lives in the
 * static ServerSession, which is also what IsServerAuthorized reads, so this object holds nothing
 * between calls but its HTTP client.
 */
#include "platform/signin/YandexServerAuthService.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <functional>
#include <string>

#include "backend/auth/AuthServerClient.h"
#include "backend/auth/ServerSession.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "sdk/http/Http.h"

namespace yandex_server_auth_service {

constexpr const char* kPrefix = "[YandexServerAuthService] ResolveAsync: ";

// Takes its own copy to lower-case, so "Malformed JSON" matches as well and the caller's text
// stays as it was. The lambda takes unsigned char because std::tolower is undefined for negative
// values, which bytes above 127 can be.
bool SaysMalformed(std::string message) {
  std::transform(message.begin(), message.end(), message.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return message.find("malformed") != std::string::npos;
}

std::string Flag(bool value) { return value ? "true" : "false"; }

// The member pointer picks the field to print; an answer without a meta block prints null for each
// of them.
std::string MetaField(const std::optional<MetaServerInfo>& meta, std::optional<std::string> MetaServerInfo::*field) {
  return meta ? AuthServerClient::Quote((*meta).*field) : std::string("null");
}

}  // namespace yandex_server_auth_service

namespace yandex_server = yandex_server_auth_service;

YandexServerAuthService::YandexServerAuthService(std::shared_ptr<sdk::http::IHttpClient> http)
    : _http(std::move(http)) {}

// An expired connect token counts as no authorisation, which makes the sign-in flow resolve the
// player again instead of reporting a live session.
bool YandexServerAuthService::IsServerAuthorized() const {
  return ServerSession::IsAuthorized() && !ServerSession::ConnectTokenExpired();
}

engine::Task<YandexAuthFlowResult> YandexServerAuthService::ResolveAsync(std::optional<YandexAuthRequest> request,
                                                                         engine::CancellationToken token) {
  // Works without a request too, so the enter line can be written before the validation. It refers
  // to the coroutine's own parameter and must not be kept beyond this call.
  const std::function<std::string(std::optional<std::string> YandexAuthRequest::*)> field =
      [&request](std::optional<std::string> YandexAuthRequest::*member) {
        return AuthServerClient::Quote(request ? (*request).*member : std::nullopt);
      };
  const std::string auth = request ? yandex_server::Flag(request->Auth) : std::string();
  engine::Log::Info(std::string(yandex_server::kPrefix) + "enter auth=" + auth + " id=" + field(&YandexAuthRequest::Id) +
                    " name=" + field(&YandexAuthRequest::Name) + " photo=" + field(&YandexAuthRequest::Photo) +
                    " clientVersion=" + field(&YandexAuthRequest::ClientVersion));
  // The dereference of the request below relies on this check having turned an empty one away.
  if (!YandexAuthRequestValidator::IsValid(request)) {
    engine::Log::Warning(std::string(yandex_server::kPrefix) + "branch=invalidRequest auth=" + auth +
                         " id=" + field(&YandexAuthRequest::Id));
    co_return YandexAuthFlowResult::Fail(EYandexAuthResult::InvalidData, "Invalid Yandex auth request.");
  }

  // Declared outside the try block because the checks after it still read the answer.
  AuthResolveResponse response;
  try {
    engine::Task<AuthResolveResponse> resolving = AuthServerClient::ResolveYandexAsync(*_http, *request, token);
    response = co_await resolving;
  } catch (const AuthServerException& e) {
    const std::string message = e.what();
    engine::Log::Error(std::string(yandex_server::kPrefix) + "branch=resolveFailed " + message);
    // The exception's wording picks the status: "Malformed body" gives ServerInvalidResponse,
    // "HTTP 500" gives ServerError. Rewording that message where it is thrown can therefore change
    // the result seen here.
    co_return YandexAuthFlowResult::Fail(yandex_server::SaysMalformed(message) ? EYandexAuthResult::ServerInvalidResponse
                                                                               : EYandexAuthResult::ServerError,
                                         message);
  } catch (const std::exception& e) {
    const std::string message = e.what();
    engine::Log::Error(std::string(yandex_server::kPrefix) + "branch=resolveFailed " + message);
    // Other exceptions are ServerError whatever their text says.
    co_return YandexAuthFlowResult::Fail(EYandexAuthResult::ServerError, message);
  }

  // A missing token and an empty one are treated alike.
  const bool tokenPresent = response.ConnectToken && !response.ConnectToken->empty();
  engine::Log::Info(std::string(yandex_server::kPrefix) + "response uuid=" + AuthServerClient::Quote(response.Uuid) +
                    " userId=" + AuthServerClient::Quote(response.UserId) +
                    " metaServer=" + yandex_server::MetaField(response.Meta, &MetaServerInfo::Server) +
                    " metaUrl=" + yandex_server::MetaField(response.Meta, &MetaServerInfo::Url) +
                    " metaVersion=" + yandex_server::MetaField(response.Meta, &MetaServerInfo::Version) +
                    " tokenPresent=" + yandex_server::Flag(tokenPresent) +
                    " expiresIn=" + std::to_string(response.ConnectTokenExpiresInSeconds));
  if (!tokenPresent) {
    engine::Log::Warning(std::string(yandex_server::kPrefix) + "branch=missingToken tokenPresent=false");
    co_return YandexAuthFlowResult::Fail(EYandexAuthResult::ServerInvalidResponse,
                                         "Auth response is missing connectToken.");
  }
  // The order matters: each test guards the dereference in the next one, and || stops at the first
  // that holds.
  if (!response.Meta || !response.Meta->Url || response.Meta->Url->empty()) {
    engine::Log::Warning(std::string(yandex_server::kPrefix) + "branch=missingMeta metaNull=" +
                         yandex_server::Flag(!response.Meta) +
                         " metaUrl=" + yandex_server::MetaField(response.Meta, &MetaServerInfo::Url));
    co_return YandexAuthFlowResult::Fail(EYandexAuthResult::ServerInvalidResponse, "Auth response is missing meta url.");
  }
  // Nothing is awaited between the checks and this call, so what is stored is exactly the answer
  // that passed them.
  ServerSession::Set(response);
  engine::Log::Info(std::string(yandex_server::kPrefix) + "exit status=" + engine::Enum::ToString(EYandexAuthResult::Success) +
                    " uuid=" + AuthServerClient::Quote(response.Uuid) +
                    " userId=" + AuthServerClient::Quote(response.UserId));
  co_return YandexAuthFlowResult::Ok();
}
