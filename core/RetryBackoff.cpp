/*
 * Lets attempts without a result use the retry loop of UntilNotNull, and supplies the wait that
 * loop makes between attempts. UntilSucceeds wraps the attempt so that an ending without error
 * yields the non-null sentinel, which ends the loop. The wait polls a flag set by a focus handler,
 * whose subscription lives in the coroutine frame and ends with it.
 */
#include "core/RetryBackoff.h"

#include <memory>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/task/Waits.h"

// Named rather than anonymous: coroutine frames of this file hold its types.
namespace retry_backoff_detail {

engine::Task<std::shared_ptr<const void>> AwaitThenSentinel(engine::Task<> attempt) {
  // An exception leaves here before the sentinel is returned, so UntilNotNull sees it: it logs a
  // failure and retries, but stops on OperationCanceled.
  co_await std::move(attempt);
  co_return RetryBackoff::SuccessSentinel();
}

// Built outside any co_await expression (GCC 12 mishandles capturing lambdas made inside one).
std::function<engine::Task<std::shared_ptr<const void>>()> WithSentinel(
    std::function<engine::Task<>()> attempt) {
  return [attempt = std::move(attempt)]() { return AwaitThenSentinel(attempt()); };
}

std::function<void(bool)> FocusFlagSetter(std::shared_ptr<bool> regained) {
  return [regained = std::move(regained)](bool focused) {
    // Losing focus again leaves the flag set, so a return shorter than one poll interval still
    // counts.
    if (focused) *regained = true;
  };
}

// Unsubscribes from the focus notification however the wait ends.
class FocusSubscription {
 public:
  explicit FocusSubscription(std::function<void(bool)> handler)
      : token_(engine::Application::FocusChanged.Subscribe(std::move(handler))) {}
  ~FocusSubscription() { engine::Application::FocusChanged.Unsubscribe(token_); }
  // A copy would unsubscribe the same token a second time.
  FocusSubscription(const FocusSubscription&) = delete;
  FocusSubscription& operator=(const FocusSubscription&) = delete;

 private:
  engine::SubscriptionToken token_;
};

}  // namespace retry_backoff_detail

using namespace retry_backoff_detail;

const std::shared_ptr<const void>& RetryBackoff::SuccessSentinel() {
  static const std::shared_ptr<const void> sentinel = std::make_shared<int>(0);
  return sentinel;
}

engine::Task<> RetryBackoff::UntilSucceeds(std::function<engine::Task<>()> attempt, float maxDelaySeconds,
                                           std::function<bool()> aborted, engine::CancellationToken token) {
  auto wrapped = WithSentinel(std::move(attempt));
  co_await UntilNotNull<std::shared_ptr<const void>>(std::move(wrapped), maxDelaySeconds, std::move(aborted),
                                                     std::move(token));
}

engine::Task<bool> RetryBackoff::WaitWithFocusWakeAsync(float seconds, engine::CancellationToken token) {
  auto regained = std::make_shared<bool>(false);
  FocusSubscription subscription(FocusFlagSetter(regained));
  // A fixed deadline keeps late polls from adding up; the wait can still overrun it by the last
  // poll. Zero or negative seconds return false without suspending.
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + static_cast<double>(seconds);
  while (!*regained && engine::Time::realtimeSinceStartupAsDouble() < deadline)
    co_await engine::Delay(WakePollMs, engine::TimeKind::Realtime, token);
  co_return *regained;
}
