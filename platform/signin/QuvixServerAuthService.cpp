/*
 * Turns a platform auth request into the backend session held by ServerSession. ResolveAsync
 * validates the request, sends it through AuthServerClient, checks the answer and only then stores
 * it, so each failure returns before the stored session is touched. Failures of the call come back
 * as results with a status and a detail, which the awaiting flow can pass on. IsServerAuthorized
 * reads the same shared session.
 */
#include "platform/signin/QuvixServerAuthService.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "backend/auth/AuthServerClient.h"
#include "backend/auth/ServerSession.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "sdk/http/Http.h"

namespace quvix_server_auth_service {

// Takes its own copy to lower-case in place, so "Malformed JSON" matches too. The lambda takes
// unsigned char because std::tolower is undefined for negative char values.
bool MentionsMalformed(std::string message) {
  std::transform(message.begin(), message.end(), message.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return message.find("malformed") != std::string::npos;
}

}  // namespace quvix_server_auth_service

QuvixServerAuthService::QuvixServerAuthService(std::shared_ptr<sdk::http::IHttpClient> http)
    : _http(std::move(http)) {}

// A session whose connect token has expired counts as unauthorized here.
bool QuvixServerAuthService::IsServerAuthorized() const {
  return ServerSession::IsAuthorized() && !ServerSession::ConnectTokenExpired();
}

engine::Task<QuvixAuthFlowResult> QuvixServerAuthService::ResolveAsync(std::optional<QuvixAuthRequest> request,
                                                                       engine::CancellationToken token) {
  // Must come first: the request is dereferenced below, so an empty optional has to be turned away
  // here.
  if (!QuvixAuthRequestValidator::IsValid(request)) {
    co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::InvalidData, "Invalid Quvix auth request.");
  }
  AuthResolveResponse response;
  try {
    engine::Task<AuthResolveResponse> resolving = AuthServerClient::ResolveQuvixAsync(*_http, *request, token);
    response = co_await resolving;
  } catch (const AuthServerException& e) {
    // The message text picks the status: one that mentions "malformed" means an unusable answer,
    // any other a server error.
    const std::string message = e.what();
    engine::Log::Error("[QuvixServerAuthService]: resolve failed: " + message);
    co_return QuvixAuthFlowResult::Fail(
        quvix_server_auth_service::MentionsMalformed(message) ? EQuvixAuthResult::ServerInvalidResponse : EQuvixAuthResult::ServerError,
        message);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[QuvixServerAuthService]: resolve failed: ") + e.what());
    co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::ServerError, std::string(e.what()));
  }
  if (!response.ConnectToken || response.ConnectToken->empty()) {
    co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::ServerInvalidResponse,
                                        "Auth response is missing connectToken.");
  }
  if (!response.Meta || !response.Meta->Url || response.Meta->Url->empty()) {
    co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::ServerInvalidResponse, "Auth response is missing meta url.");
  }
  // Stored only once both the token and the meta url are known to be present and non-empty; the
  // log line below dereferences that url.
  ServerSession::Set(response);
  engine::Log::Info("[QuvixServerAuthService]: uuid=" + response.Uuid.value_or("") +
                    " userId=" + response.UserId.value_or("") + " meta=" + response.Meta->Server.value_or("") +
                    " url=" + *response.Meta->Url + " expiresIn=" +
                    std::to_string(response.ConnectTokenExpiresInSeconds) + "s");
  co_return QuvixAuthFlowResult::Ok();
}
