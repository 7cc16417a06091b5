#pragma once

#include <algorithm>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

// Something an attempt answers that is either a value or "nothing yet": a smart pointer, a pointer, an
// engine::Ref or an optional. Default construction gives the null one.
template <typename T>
concept NullableResult = std::default_initializable<T> && std::movable<T> && requires(const T& value) {
  static_cast<bool>(value);
};

// Repeats an attempt until it succeeds, waiting 1, 2, 4 ... seconds of real time between attempts up to a
// cap, and trying again after 1 second whenever the player comes back to the app. It never gives up on its
// own: only the token or the caller's abort test ends it without a result. Main thread only.
class RetryBackoff {
 public:
  static constexpr float InitialDelaySeconds = 1.0f;
  // Caps for callers: retries that run in the background (widgets, screens), and retries the player is
  // waiting for (preloads before a screen, content caches).
  static constexpr float BackgroundMaxDelaySeconds = 60.0f;
  static constexpr float InteractiveMaxDelaySeconds = 8.0f;
  static constexpr int WakePollMs = 250;

  // Stands for "succeeded" where an attempt has no result of its own.
  static const std::shared_ptr<const void>& SuccessSentinel();

  // The first non-null result; null when cancelled or aborted. An attempt's failure is logged and counts as
  // null; a cancellation inside it ends the whole retry with null.
  template <NullableResult T>
  static engine::Task<T> UntilNotNull(std::function<engine::Task<T>()> attempt, float maxDelaySeconds,
                                      std::function<bool()> aborted = {},
                                      engine::CancellationToken token = {});

  // Completes after the first attempt that ends without error, or when cancelled or aborted; the caller
  // tells these apart by its own state.
  static engine::Task<> UntilSucceeds(std::function<engine::Task<>()> attempt, float maxDelaySeconds,
                                      std::function<bool()> aborted = {},
                                      engine::CancellationToken token = {});

  // Waits `seconds` of real time, polling every WakePollMs so that a regained focus ends it early. True when
  // the app regained focus during the wait. A cancelled token ends it with OperationCanceled.
  static engine::Task<bool> WaitWithFocusWakeAsync(float seconds, engine::CancellationToken token = {});

 private:
  static bool ShouldStop(const engine::CancellationToken& token, const std::function<bool()>& aborted) {
    return token.IsCancellationRequested() || (aborted && aborted());
  }
};

template <NullableResult T>
engine::Task<T> RetryBackoff::UntilNotNull(std::function<engine::Task<T>()> attempt, float maxDelaySeconds,
                                           std::function<bool()> aborted, engine::CancellationToken token) {
  float delay = InitialDelaySeconds;
  for (;;) {
    if (ShouldStop(token, aborted)) co_return T{};

    T result{};
    bool cancelled = false;
    try {
      result = co_await attempt();
    } catch (const engine::OperationCanceled&) {
      cancelled = true;
    } catch (...) {
      engine::Log::Exception(std::current_exception());
    }
    if (cancelled) co_return T{};
    if (static_cast<bool>(result)) co_return result;

    if (ShouldStop(token, aborted)) co_return T{};

    bool focusRegained = false;
    try {
      focusRegained = co_await WaitWithFocusWakeAsync(delay, token);
    } catch (const engine::OperationCanceled&) {
      cancelled = true;
    }
    if (cancelled) co_return T{};
    delay = focusRegained ? InitialDelaySeconds : std::min(2.0f * delay, maxDelaySeconds);
  }
}
