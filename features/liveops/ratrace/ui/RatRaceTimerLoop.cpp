/*
 * Runs the countdown as a detached coroutine with its own copies of source and text, so a new
 * source or text takes effect at the next Restart. The token source links the owner to the running
 * loop.
 */
#include "features/liveops/ratrace/ui/RatRaceTimerLoop.h"

#include <algorithm>
#include <utility>

#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "engine/Exception.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"

void RatRaceTimerLoop::Restart() {
  Stop();
  if (!_source || !_text) return;
  _cts = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> loop = Run(_source, _text, _cts->Token());
  loop.Forget();
}

void RatRaceTimerLoop::Stop() {
  if (_cts) _cts->Cancel();
  _cts.reset();
}

engine::Task<> RatRaceTimerLoop::Run(Source source, engine::Ref<engine::ui::Text> text,
                                     engine::CancellationToken token) {
  // Cancelling during the wait surfaces as an exception, caught here as the loop's ordinary way
  // out.
  try {
    while (!token.IsCancellationRequested() && text) {
      const engine::TimeSpan left = std::max(source(), engine::TimeSpan::Zero());
      const std::shared_ptr<ITimeProvider> time = LocatedService<ITimeProvider>();
      if (time) text->SetText(time->FormatTimerString(left));
      engine::Wait tick = engine::Delay(0.5f, token);
      co_await tick;
    }
  } catch (const engine::OperationCanceled&) {
  }
}
