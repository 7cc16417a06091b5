/*
 * Signs the player in by two steps: the platform SDK's authorisation, then the backend resolve of
 * a request built from the SDK's player data. Boot spreads this over two phases. Phase one
 * restores silently or opens the platform dialog, and when the dialog path fails it sets
 * _pendingConsciousChoice, which lets phase two offer the game's popup and try again, so phase two
 * has to run after phase one. The explicit sign-in and both phases pass through one gate and never
 * overlap; the silent restore does not use it.
 */
#include "platform/signin/QuvixAuthFlowService.h"

#include <string>

#include "backend/auth/ServerSession.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/signin/IQuvixAuthRequestSource.h"
#include "platform/signin/IQuvixSdkAuthService.h"
#include "platform/signin/IQuvixServerAuthService.h"
#include "platform/signin/IYandexAuthUiGateway.h"

namespace quvix_auth_flow_service {

constexpr const char* kName = "QuvixAuthFlowService";

// Joins status and detail for log lines; a result without a detail gives the status followed by a
// single space.
std::string StatusAndDetail(const QuvixAuthFlowResult& result) {
  return engine::Enum::ToString(result.Status) + " " + result.ErrorDetail.value_or("");
}

// Shared by the two places in phase two that find the popup already in use, before showing it and
// after a refused show. It records no decline, because the player was not asked.
QuvixAuthFlowResult PopupBusy() {
  engine::Log::Warning("[QuvixAuthFlowService]: boot auth — popup is busy, continuing as guest.");
  return QuvixAuthFlowResult::Fail(EQuvixAuthResult::UiUnavailable, "Auth popup is busy.");
}

}  // namespace quvix_auth_flow_service

namespace quvix_flow = quvix_auth_flow_service;

QuvixAuthFlowService::QuvixAuthFlowService(std::shared_ptr<IQuvixSdkAuthService> sdk,
                                           std::shared_ptr<IQuvixServerAuthService> server,
                                           std::shared_ptr<IQuvixAuthRequestSource> requestSource,
                                           std::shared_ptr<IYandexAuthUiGateway> authUi,
                                           std::shared_ptr<IGeneralFlagsStorage> flags)
    : _sdk(std::move(sdk)),
      _server(std::move(server)),
      _requestSource(std::move(requestSource)),
      _authUi(std::move(authUi)),
      _flags(std::move(flags)) {}

engine::Event<>& QuvixAuthFlowService::AuthStateChanged() { return _sdk->OnAuthStateChanged(); }

engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::AuthorizeAsync(engine::CancellationToken token) {
  return OneAtATimeAsync(&QuvixAuthFlowService::AuthorizeCoreAsync, token);
}

engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::EnsureAuthorizedAtBootAsync(engine::CancellationToken token) {
  return OneAtATimeAsync(&QuvixAuthFlowService::BootPhaseOneAsync, token);
}

engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::CompleteBootAuthAsync(engine::CancellationToken token) {
  return OneAtATimeAsync(&QuvixAuthFlowService::BootPhaseTwoAsync, token);
}

// A call made while another operation runs does not start its own: it gets the running one's
// result, even if that is a different operation. For example, AuthorizeAsync called during phase
// one answers with phase one's result, and its own token is not used. The lambda holds a plain
// this pointer, so the service must outlive the task.
engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::OneAtATimeAsync(Operation operation,
                                                                        engine::CancellationToken token) {
  return _oneAtATime.RunAsync([this, operation, token] { return (this->*operation)(token); });
}

// Polls once per frame until the SDK is ready or SdkReadyWaitSeconds have passed. Cancellation is
// checked only inside the loop, by throwing, so an SDK that is ready at once gives true even with
// a cancelled token.
engine::Task<bool> QuvixAuthFlowService::WaitForSdkReadyAsync(engine::CancellationToken token) {
  if (_sdk->IsSdkReady()) co_return true;
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + SdkReadyWaitSeconds;
  while (!_sdk->IsSdkReady() && engine::Time::realtimeSinceStartupAsDouble() < deadline) {
    token.ThrowIfCancellationRequested();
    engine::Wait frame = engine::NextFrame();
    co_await frame;
  }
  // Readiness is read again rather than assumed false, so an SDK that became ready during the last
  // awaited frame still counts.
  co_return _sdk->IsSdkReady();
}

// The backend half shared by the restore, the explicit sign-in and both boot phases. Without
// usable player data it fails with InvalidData and the server is not called.
engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::ResolveFromSdkAsync(engine::CancellationToken token) {
  std::optional<QuvixAuthRequest> request = _requestSource->TryFromSdkPlayer();
  if (!request) co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::InvalidData, "Invalid Quvix player data.");
  engine::Task<QuvixAuthFlowResult> resolving = _server->ResolveAsync(std::move(request), token);
  co_return co_await resolving;
}

// Stays outside the one-at-a-time gate because phase one awaits it while holding that gate; going
// through the gate here would make phase one wait for its own end.
engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::TryRestoreSessionAsync(engine::CancellationToken token) {
  engine::Task<bool> waiting = WaitForSdkReadyAsync(token);
  if (!co_await waiting) co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::SdkNotReady, "Quvix SDK is not ready.");
  if (!_sdk->IsAuthorized()) co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::RejectedByUser);
  // Checked after the platform sign-in, so a live backend session alone is not enough for success.
  // When both hold, no new request is sent.
  if (_server->IsServerAuthorized()) co_return QuvixAuthFlowResult::Ok();
  engine::Task<QuvixAuthFlowResult> resolving = ResolveFromSdkAsync(token);
  co_return co_await resolving;
}

// A platform status other than Success is passed on unchanged and the backend is not contacted.
// The pending choice and the stored decline are left as they are.
engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::AuthorizeCoreAsync(engine::CancellationToken token) {
  engine::Task<EQuvixAuthResult> authorizing = _sdk->AuthorizeAsync();
  const EQuvixAuthResult authorized = co_await authorizing;
  if (authorized != EQuvixAuthResult::Success) co_return QuvixAuthFlowResult::Fail(authorized);
  engine::Task<QuvixAuthFlowResult> resolving = ResolveFromSdkAsync(token);
  co_return co_await resolving;
}

engine::Task<bool> QuvixAuthFlowService::TryRestoreServerSessionAsync(engine::CancellationToken token) {
  if (!_sdk->IsAuthorized()) co_return false;
  engine::Task<QuvixAuthFlowResult> resolving = ResolveFromSdkAsync(token);
  const QuvixAuthFlowResult result = co_await resolving;
  co_return result.IsSuccess();
}

// Turns a standard exception from the core into a ServerError result, so that boot can go on as
// guest. The message is copied out because the exception object ends with its handler.
engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::BootPhaseOneAsync(engine::CancellationToken token) {
  std::string failure;
  try {
    engine::Task<QuvixAuthFlowResult> phase = BootPhaseOneCoreAsync(token);
    co_return co_await phase;
  } catch (const std::exception& e) {
    failure = e.what();
  }
  engine::Log::Warning(std::string("[") + quvix_flow::kName + "]: boot auth failed, continuing as guest: " + failure);
  co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::ServerError, failure);
}

engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::BootPhaseOneCoreAsync(engine::CancellationToken token) {
  // Initialisation comes before the restore, which waits for the SDK to report ready.
  _sdk->Initialize();
  engine::Task<QuvixAuthFlowResult> restoring = TryRestoreSessionAsync(token);
  const QuvixAuthFlowResult restore = co_await restoring;
  if (restore.IsSuccess()) {
    engine::Log::Info("[QuvixAuthFlowService]: boot auth — session restored silently.");
    co_return restore;
  }
  if (restore.Status == EQuvixAuthResult::SdkNotReady) {
    engine::Log::Warning("[QuvixAuthFlowService]: boot auth — SDK not ready, continuing as guest.");
    co_return restore;
  }
  if (_sdk->IsAuthorized()) {
    // The platform knows the player; only the backend resolve failed, so it is tried once more.
    engine::Log::Warning("[QuvixAuthFlowService]: boot auth — restore failed server-side: " + quvix_flow::StatusAndDetail(restore) +
                         "; retrying resolve.");
    engine::Task<QuvixAuthFlowResult> retrying = ResolveFromSdkAsync(token);
    const QuvixAuthFlowResult retry = co_await retrying;
    if (!retry.IsSuccess()) {
      engine::Log::Warning("[QuvixAuthFlowService]: boot auth — resolve retry failed: " + quvix_flow::StatusAndDetail(retry) +
                           "; continuing as guest.");
    }
    co_return retry;
  }
  // Asked only after the restore and the platform check, so an earlier decline suppresses the
  // dialog but does not stop a player the platform already knows from being signed in.
  if (_flags->QuvixAuthDeclined()) {
    engine::Log::Info("[QuvixAuthFlowService]: boot auth — user previously declined, staying guest.");
    co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::CancelledByUser);
  }
  engine::Log::Info(std::string("[") + quvix_flow::kName + "]: boot auth — restore: " + engine::Enum::ToString(restore.Status) +
                    ", opening platform dialog.");
  engine::Task<EQuvixAuthResult> authorizing = _sdk->AuthorizeSilentAsync();
  const EQuvixAuthResult dialog = co_await authorizing;
  if (dialog != EQuvixAuthResult::Success) {
    engine::Log::Warning(std::string("[") + quvix_flow::kName + "]: boot auth — platform dialog result: " +
                         engine::Enum::ToString(dialog) + ".");
    // A failed dialog is not stored as a decline; it only leaves the choice open for phase two,
    // where the player's answer to the game's own popup decides.
    _pendingConsciousChoice = true;
    co_return QuvixAuthFlowResult::Fail(dialog);
  }
  engine::Task<QuvixAuthFlowResult> resolving = ResolveFromSdkAsync(token);
  const QuvixAuthFlowResult resolved = co_await resolving;
  if (resolved.IsSuccess()) {
    engine::Log::Info("[QuvixAuthFlowService]: boot auth — resolve after dialog: Success.");
  } else {
    engine::Log::Warning("[QuvixAuthFlowService]: boot auth — resolve after dialog failed: " +
                         quvix_flow::StatusAndDetail(resolved));
    // The platform accepted the player but the backend did not, so phase two may offer another
    // attempt, just as after a failed dialog.
    _pendingConsciousChoice = true;
  }
  co_return resolved;
}

engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::BootPhaseTwoAsync(engine::CancellationToken token) {
  std::string failure;
  try {
    engine::Task<QuvixAuthFlowResult> phase = BootPhaseTwoCoreAsync(token);
    co_return co_await phase;
  } catch (const std::exception& e) {
    failure = e.what();
  }
  engine::Log::Warning(std::string("[") + quvix_flow::kName + "]: boot auth choice failed, continuing as guest: " + failure);
  co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::ServerError, failure);
}

engine::Task<QuvixAuthFlowResult> QuvixAuthFlowService::BootPhaseTwoCoreAsync(engine::CancellationToken token) {
  // Ok here means there is nothing to ask, not that the player is signed in: if phase one ended
  // with SdkNotReady, no choice is pending and this still answers Ok. The session check covers a
  // sign-in that succeeded between the phases.
  if (!_pendingConsciousChoice || ServerSession::IsAuthorized()) co_return QuvixAuthFlowResult::Ok();
  // Cleared before the first await, so one failed phase one leads to at most one offer. A busy or
  // unavailable popup uses it up too, until phase one sets it again.
  _pendingConsciousChoice = false;
  if (_authUi->IsPopupVisible()) co_return quvix_flow::PopupBusy();
  engine::Task<bool> preparing = _authUi->TryEnsureViewReadyAsync(PopupViewWaitSeconds);
  if (!co_await preparing) {
    engine::Log::Warning("[QuvixAuthFlowService]: boot auth — popup unavailable, continuing as guest.");
    co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::UiUnavailable, "Auth popup view is unavailable.");
  }
  engine::Task<bool> offering = _authUi->ShowPopupAsync();
  const bool accepted = co_await offering;
  if (!accepted) {
    // ShowPopupAsync gives false both for a cancel and for a popup that is already showing. One
    // still visible now means the second case, which must not be stored as the player's decline.
    if (_authUi->IsPopupVisible()) co_return quvix_flow::PopupBusy();
    engine::Log::Info("[QuvixAuthFlowService]: boot auth — user consciously declined.");
    // The only place here that stores a decline. Later runs of phase one then skip the platform
    // dialog and leave no choice pending, so phase two does not show the popup either.
    _flags->SetQuvixAuthDeclined(true);
    co_return QuvixAuthFlowResult::Fail(EQuvixAuthResult::CancelledByUser);
  }
  engine::Task<EQuvixAuthResult> authorizing = _sdk->AuthorizeSilentAsync();
  const EQuvixAuthResult retried = co_await authorizing;
  if (retried != EQuvixAuthResult::Success) {
    engine::Log::Warning(std::string("[") + quvix_flow::kName + "]: boot auth — retry failed: " + engine::Enum::ToString(retried) +
                         ", continuing as guest.");
    // No decline is stored, since the player did accept the popup; a later phase one may open the
    // platform dialog again.
    co_return QuvixAuthFlowResult::Fail(retried);
  }
  engine::Task<QuvixAuthFlowResult> resolving = ResolveFromSdkAsync(token);
  const QuvixAuthFlowResult resolved = co_await resolving;
  if (resolved.IsSuccess()) {
    engine::Log::Info("[QuvixAuthFlowService]: boot auth — resolve after retry: Success.");
  } else {
    engine::Log::Warning("[QuvixAuthFlowService]: boot auth — resolve after retry failed: " + quvix_flow::StatusAndDetail(resolved));
  }
  co_return resolved;
}
