/*
 * Restores the session at start-up and keeps trying when the failure may pass. Initialize starts
 * BootstrapAuthAsync detached; it makes one restore through the flow and hands a retryable failure
 * to RetryRestoreAsync. That loop waits for a backoff delay, a return of focus or a session set
 * elsewhere, then restores again. After the timed attempts run out it goes on, woken by focus or a
 * session only. The run ends on success or on a status that is not retryable.
 */
#include "platform/signin/YandexAuthBootstrapController.h"

#include <limits>
#include <string>

#include "backend/MetaProfileBackoff.h"
#include "backend/auth/AuthServerClient.h"
#include "backend/auth/ServerSession.h"
#include "backend/profile/MetaProfileAnalytics.h"
#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/signin/IYandexAuthFlowService.h"
#include "startup/foundation/IAppLifecycleEvents.h"

namespace yandex_auth_bootstrap_controller {

constexpr const char* kTag = "[YandexAuthBootstrapController] ";

// Keeps the focus subscription for as long as a retry run lives, however it ends.
class FocusSubscription {
 public:
  // Keeps the address of the caller's flag, so the flag must outlive this object.
  FocusSubscription(std::shared_ptr<IAppLifecycleEvents> lifecycle, bool& requested)
      : _lifecycle(std::move(lifecycle)) {
    bool* flag = &requested;
    _token = _lifecycle->AppFocusEvent().Subscribe([flag](bool focused) {
      // Only a gain of focus sets the flag; losing focus does not clear it, as the waiting loop
      // does that.
      if (focused) *flag = true;
    });
  }
  ~FocusSubscription() { _lifecycle->AppFocusEvent().Unsubscribe(_token); }
  // A copy would unsubscribe the same token a second time.
  FocusSubscription(const FocusSubscription&) = delete;
  FocusSubscription& operator=(const FocusSubscription&) = delete;

 private:
  std::shared_ptr<IAppLifecycleEvents> _lifecycle;
  engine::SubscriptionToken _token{};
};

}  // namespace yandex_auth_bootstrap_controller

namespace yandex_boot = yandex_auth_bootstrap_controller;

YandexAuthBootstrapController::YandexAuthBootstrapController(std::shared_ptr<IYandexAuthFlowService> flow,
                                                             std::shared_ptr<IAppLifecycleEvents> lifecycle,
                                                             std::shared_ptr<MetaProfileAnalytics> analytics)
    : _flow(std::move(flow)), _lifecycle(std::move(lifecycle)), _analytics(std::move(analytics)) {}

// Nobody awaits the run, so start-up is not held up by it and its outcome shows only in the logs,
// the analytics and the session.
void YandexAuthBootstrapController::Initialize() { BootstrapAuthAsync().Forget(); }

// These failures may pass with time. Any other status stops the run, both after the first restore
// and inside the loop.
bool YandexAuthBootstrapController::IsRetryable(EYandexAuthResult status) {
  return status == EYandexAuthResult::SdkNotReady || status == EYandexAuthResult::ServerError ||
         status == EYandexAuthResult::ServerInvalidResponse;
}

engine::Task<void> YandexAuthBootstrapController::BootstrapAuthAsync() {
  engine::Log::Info("[YandexAuthBootstrapController] BootstrapAuthAsync: enter");
  engine::Task<YandexAuthFlowResult> restoring = _flow->TryRestoreSessionAsync({});
  const YandexAuthFlowResult result = co_await restoring;
  if (result.IsSuccess()) {
    engine::Log::Info(std::string(yandex_boot::kTag) + "BootstrapAuthAsync: exit branch=restored status=" +
                      engine::Enum::ToString(result.Status));
    co_return;
  }
  engine::Log::Warning("[YandexAuthBootstrapController] BootstrapAuthAsync: branch=restoreFailed status=" +
                       engine::Enum::ToString(result.Status) + " error=" + AuthServerClient::Quote(result.ErrorDetail));
  if (!IsRetryable(result.Status)) co_return;
  engine::Task<YandexAuthFlowResult> retrying = RetryRestoreAsync(result);
  co_await retrying;
}

engine::Task<YandexAuthFlowResult> YandexAuthBootstrapController::RetryRestoreAsync(YandexAuthFlowResult last) {
  // Lives for the whole loop, so each return, and an exception too, unsubscribes.
  const yandex_boot::FocusSubscription focus(_lifecycle, _focusRetryRequested);
  for (int attempt = 1;; ++attempt) {
    // Infinity is never reached by the clock, so without a timed delay the wait below ends on
    // focus or a session alone.
    double deadline = std::numeric_limits<double>::infinity();
    if (attempt <= RestoreRetryAttempts) {
      // Reports the failure before this wait, counted from zero: at attempt 1 it sends 0 and the
      // backoff gets 0 too. With RestoreRetryAttempts at 3, attempts 1 to 3 are timed, attempt 4
      // logs the error once, and later ones wait silently.
      _analytics->RestoreFailed(engine::Enum::ToString(last.Status), attempt - 1);
      deadline = engine::Time::realtimeSinceStartupAsDouble() +
                 MetaProfileBackoff::GetDelaySeconds(attempt - 1, static_cast<float>(RestoreRetryBaseSeconds),
                                                     static_cast<float>(RestoreRetryMaxSeconds));
    } else if (attempt == RestoreRetryAttempts + 1) {
      engine::Log::Error(std::string(yandex_boot::kTag) + "RetryRestoreAsync: " + std::to_string(RestoreRetryAttempts) +
                         " timed attempts failed, last status=" + engine::Enum::ToString(last.Status) +
                         " — retrying on focus only");
    }
    // Cleared before each wait; otherwise the focus that ended the last wait would end this one at
    // once and the loop would spin without pause.
    _focusRetryRequested = false;
    engine::Wait waiting = engine::WaitUntil([this, deadline] {
      return engine::Time::realtimeSinceStartupAsDouble() >= deadline || _focusRetryRequested ||
             ServerSession::IsAuthorized();
    });
    co_await waiting;
    // Another path may have signed in during the wait. The run then counts as recovered and makes
    // no further restore, which could disturb that session.
    if (ServerSession::IsAuthorized()) {
      _analytics->RestoreRecovered(attempt);
      co_return YandexAuthFlowResult::Ok();
    }
    engine::Task<YandexAuthFlowResult> restoring = _flow->TryRestoreSessionAsync({});
    last = co_await restoring;
    engine::Log::Info(std::string(yandex_boot::kTag) + "RetryRestoreAsync: attempt=" + std::to_string(attempt) +
                      " status=" + engine::Enum::ToString(last.Status) +
                      " error=" + AuthServerClient::Quote(last.ErrorDetail));
    if (last.IsSuccess()) {
      // The number can exceed RestoreRetryAttempts, since focus-driven attempts are counted as
      // well.
      _analytics->RestoreRecovered(attempt);
      co_return last;
    }
    // Ends the run without reporting a recovery; a retryable status goes round again with last as
    // the new failure.
    if (!IsRetryable(last.Status)) co_return last;
  }
}
