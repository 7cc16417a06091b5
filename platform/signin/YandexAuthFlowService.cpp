/*
 * Signs the player in by joining two services: the SDK knows the player, the request source turns
 * that player into a request, and the server service trades the request for a backend session.
 * AuthorizeAsync and TryRestoreSessionAsync pass one gate to their Core methods; the first may ask
 * the SDK to sign in, the second waits for the SDK but does not. Both end in ResolveFromSdkAsync
 * unless an earlier check settles the result. Failed steps are answered as a status, while a
 * cancelled wait leaves as an exception.
 */
#include "platform/signin/YandexAuthFlowService.h"

#include <cmath>
#include <string>

#include "backend/auth/AuthServerClient.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/signin/IYandexAuthRequestSource.h"
#include "platform/signin/IYandexGamesAuthService.h"
#include "platform/signin/IYandexServerAuthService.h"

namespace yandex_auth_flow_service {

constexpr const char* kTag = "[YandexAuthFlowService] ";

std::string Flag(bool value) { return value ? "true" : "false"; }

std::string ExitLine(const char* method, const YandexAuthFlowResult& result) {
  return std::string(kTag) + method + ": exit status=" + engine::Enum::ToString(result.Status) +
         " error=" + AuthServerClient::Quote(result.ErrorDetail);
}

}  // namespace yandex_auth_flow_service

namespace yandex_flow = yandex_auth_flow_service;

YandexAuthFlowService::YandexAuthFlowService(std::shared_ptr<IYandexGamesAuthService> sdk,
                                             std::shared_ptr<IYandexServerAuthService> server,
                                             std::shared_ptr<IYandexAuthRequestSource> requestSource)
    : _sdk(std::move(sdk)), _server(std::move(server)), _requestSource(std::move(requestSource)) {}

// Hands out the SDK service's own event, so a subscription token taken here belongs to that event.
engine::Event<>& YandexAuthFlowService::AuthStateChanged() { return _sdk->OnAuthStateChanged(); }

engine::Task<YandexAuthFlowResult> YandexAuthFlowService::AuthorizeAsync(engine::CancellationToken token) {
  return OneAtATimeAsync(&YandexAuthFlowService::AuthorizeCoreAsync, token);
}

engine::Task<YandexAuthFlowResult> YandexAuthFlowService::TryRestoreSessionAsync(engine::CancellationToken token) {
  return OneAtATimeAsync(&YandexAuthFlowService::RestoreCoreAsync, token);
}

engine::Task<YandexAuthFlowResult> YandexAuthFlowService::OneAtATimeAsync(Operation operation,
                                                                          engine::CancellationToken token) {
  // The lambda holds a plain `this`, so the service has to outlive the run. The token travels
  // inside the lambda: a caller that joins a running sign-in does not pass its own token on to it.
  return _oneAtATime.RunAsync([this, operation, token] { return (this->*operation)(token); });
}

// Callers pass the public method's name, not the Core one, so the enter and exit lines of a run
// match in the log.
std::string YandexAuthFlowService::EnterLine(const char* method) const {
  return std::string(yandex_flow::kTag) + method + ": enter sdkReady=" + yandex_flow::Flag(_sdk->IsSdkReady()) +
         " sdkAuthorized=" + yandex_flow::Flag(_sdk->IsAuthorized()) +
         " serverAuthorized=" + yandex_flow::Flag(_server->IsServerAuthorized());
}

engine::Task<bool> YandexAuthFlowService::WaitForSdkReadyAsync(engine::CancellationToken token) {
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  engine::Log::Info(std::string(yandex_flow::kTag) + "WaitForSdkReadyAsync: enter sdkReady=" +
                    yandex_flow::Flag(_sdk->IsSdkReady()) + " timeoutMs=" + std::to_string(SdkWaitTimeoutMs));
  // A ready SDK is answered without giving up a frame.
  if (_sdk->IsSdkReady()) {
    engine::Log::Info("[YandexAuthFlowService] WaitForSdkReadyAsync: exit ready=true ms=0");
    co_return true;
  }
  // Milliseconds become seconds here: 10000 / 1000.0 = 10, so a wait begun at 3.5 s ends at 13.5
  // s.
  const double deadline = start + SdkWaitTimeoutMs / 1000.0;
  while (!_sdk->IsSdkReady() && engine::Time::realtimeSinceStartupAsDouble() < deadline) {
    // Checked on each pass, so a cancelled wait throws instead of answering false; false means the
    // time ran out.
    token.ThrowIfCancellationRequested();
    engine::Wait frame = engine::NextFrame(token);
    co_await frame;
  }
  // Asked once more after the loop, because the SDK may become ready in the very frame that passes
  // the deadline; readiness then wins over the timeout.
  const bool ready = _sdk->IsSdkReady();
  // Round to nearest, halves to even (the default rounding mode).
  const double elapsedMs = std::nearbyint((engine::Time::realtimeSinceStartupAsDouble() - start) * 1000.0);
  engine::Log::Info(std::string(yandex_flow::kTag) + "WaitForSdkReadyAsync: exit ready=" + yandex_flow::Flag(ready) +
                    " ms=" + std::to_string(static_cast<long long>(elapsedMs)));
  co_return ready;
}

engine::Task<YandexAuthFlowResult> YandexAuthFlowService::ResolveFromSdkAsync(engine::CancellationToken token) {
  std::optional<YandexAuthRequest> request = _requestSource->TryFromSdkPlayer();
  // Without usable player data the server is not asked at all.
  if (!request) {
    engine::Log::Warning("[YandexAuthFlowService] ResolveFromSdkAsync: branch=invalidPlayer");
    co_return YandexAuthFlowResult::Fail(EYandexAuthResult::InvalidData, "Invalid Yandex player data.");
  }
  engine::Log::Info(std::string(yandex_flow::kTag) + "ResolveFromSdkAsync: branch=resolve auth=" +
                    yandex_flow::Flag(request->Auth) + " id=" + AuthServerClient::Quote(request->Id) +
                    " name=" + AuthServerClient::Quote(request->Name) +
                    " clientVersion=" + AuthServerClient::Quote(request->ClientVersion));
  // The request is moved away here, so the log line that reads its fields has to come first.
  engine::Task<YandexAuthFlowResult> resolving = _server->ResolveAsync(std::move(request), token);
  co_return co_await resolving;
}

engine::Task<YandexAuthFlowResult> YandexAuthFlowService::AuthorizeCoreAsync(engine::CancellationToken token) {
  engine::Log::Info(EnterLine("AuthorizeAsync"));
  YandexAuthFlowResult result;
  // An SDK sign-in without a valid server session, for instance after the connect token expired,
  // needs just the resolve, so the player is not asked again. Every other state takes the else
  // branch, including the one where both sides are already authorised.
  if (_sdk->IsAuthorized() && !_server->IsServerAuthorized()) {
    engine::Log::Info("[YandexAuthFlowService] AuthorizeAsync: branch=resolveExistingSdkAuth");
    engine::Task<YandexAuthFlowResult> resolving = ResolveFromSdkAsync(token);
    result = co_await resolving;
  } else {
    engine::Task<EYandexAuthResult> authorizing = _sdk->AuthorizeAsync();
    const EYandexAuthResult sdkResult = co_await authorizing;
    // The SDK's own status is passed on unchanged and without a detail text, and the server is not
    // called.
    if (sdkResult != EYandexAuthResult::Success) {
      engine::Log::Warning(std::string(yandex_flow::kTag) + "AuthorizeAsync: branch=sdkFailed sdkResult=" +
                           engine::Enum::ToString(sdkResult));
      co_return YandexAuthFlowResult::Fail(sdkResult);
    }
    engine::Log::Info(std::string(yandex_flow::kTag) + "AuthorizeAsync: branch=resolve sdkResult=" +
                      engine::Enum::ToString(sdkResult));
    engine::Task<YandexAuthFlowResult> resolving = ResolveFromSdkAsync(token);
    result = co_await resolving;
  }
  engine::Log::Info(yandex_flow::ExitLine("AuthorizeAsync", result));
  co_return result;
}

engine::Task<YandexAuthFlowResult> YandexAuthFlowService::RestoreCoreAsync(engine::CancellationToken token) {
  engine::Log::Info(EnterLine("TryRestoreSessionAsync"));
  engine::Task<bool> waiting = WaitForSdkReadyAsync(token);
  // Readiness comes first, since the authorisation asked about below is the SDK's answer.
  if (!co_await waiting) {
    engine::Log::Warning(std::string(yandex_flow::kTag) + "TryRestoreSessionAsync: branch=sdkNotReady sdkReady=" +
                         yandex_flow::Flag(_sdk->IsSdkReady()));
    co_return YandexAuthFlowResult::Fail(EYandexAuthResult::SdkNotReady, "Yandex SDK is not ready.");
  }
  if (!_sdk->IsAuthorized()) {
    engine::Log::Warning("[YandexAuthFlowService] TryRestoreSessionAsync: branch=sdkUnauthorized sdkAuthorized=false");
    co_return YandexAuthFlowResult::Fail(EYandexAuthResult::RejectedByUser);
  }
  // Stands after the SDK check, so a live server session does not count as restored while the SDK
  // has no authorised player.
  if (_server->IsServerAuthorized()) {
    engine::Log::Info(std::string(yandex_flow::kTag) + "TryRestoreSessionAsync: exit status=" +
                      engine::Enum::ToString(EYandexAuthResult::Success) + " branch=sessionAlive");
    co_return YandexAuthFlowResult::Ok();
  }
  engine::Log::Info(
      "[YandexAuthFlowService] TryRestoreSessionAsync: branch=resolve serverAuthorized=false sdkAuthorized=true");
  engine::Task<YandexAuthFlowResult> resolving = ResolveFromSdkAsync(token);
  const YandexAuthFlowResult result = co_await resolving;
  engine::Log::Info(yandex_flow::ExitLine("TryRestoreSessionAsync", result));
  co_return result;
}

// Does not look for a live server session first: the player is resolved again even then, and a
// success replaces the session. Every failed status becomes a plain false.
engine::Task<bool> YandexAuthFlowService::TryRestoreServerSessionAsync(engine::CancellationToken token) {
  if (!_sdk->IsAuthorized()) co_return false;
  engine::Task<YandexAuthFlowResult> resolving = ResolveFromSdkAsync(token);
  const YandexAuthFlowResult result = co_await resolving;
  co_return result.IsSuccess();
}
