#pragma once

#include <functional>
#include <optional>

#include "engine/DateTime.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// Calls an action at once and then every `interval` of game time until stopped; views refresh countdown
// texts with it. Main thread only.
class PeriodicLoop {
 public:
  PeriodicLoop(engine::TimeSpan interval, std::function<void()> tick);
  // Stops the loop: its action usually points into the owner being destroyed.
  ~PeriodicLoop();
  PeriodicLoop(const PeriodicLoop&) = delete;
  PeriodicLoop& operator=(const PeriodicLoop&) = delete;

  // Stops any running loop and starts a new one with an immediate tick. An exception from the action ends
  // that loop and is reported as an unobserved task failure.
  void Start();
  // Does nothing when no loop runs.
  void Stop();

 private:
  static engine::Task<> Run(engine::TimeSpan interval, std::function<void()> tick,
                            engine::CancellationToken token);

  engine::TimeSpan _interval;
  std::function<void()> _tick;
  std::optional<engine::CancellationTokenSource> _cts;
};
