/*
 * Runs the action in a forgotten coroutine; each start gets a fresh cancellation source, and
 * stopping cancels, disposes and drops it, which ends the pending wait.
 */
#include "core/PeriodicLoop.h"

#include <utility>

#include "engine/task/Waits.h"

PeriodicLoop::PeriodicLoop(engine::TimeSpan interval, std::function<void()> tick)
    : _interval(interval), _tick(std::move(tick)) {}

PeriodicLoop::~PeriodicLoop() {
  Stop();
}

void PeriodicLoop::Start() {
  Stop();
  _cts.emplace();
  Run(_interval, _tick, _cts->Token()).Forget();
}

void PeriodicLoop::Stop() {
  if (!_cts) return;
  _cts->Cancel();
  _cts->Dispose();
  _cts.reset();
}

// Static with by-value parameters: the coroutine keeps its own copies and never reaches back into
// the PeriodicLoop.
engine::Task<> PeriodicLoop::Run(engine::TimeSpan interval, std::function<void()> tick,
                                 engine::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    if (tick) tick();
    const bool cancelled =
        co_await engine::Delay(interval, engine::TimeKind::Scaled, token).SuppressCancellation();
    if (cancelled) break;
  }
}
