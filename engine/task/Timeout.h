#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Exception.h"
#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/WaitDuration.h"
#include "engine/task/Waits.h"

namespace engine {

// Races `task` against Delay(duration, kind). Time first: fails with TimeoutError(message) while the task
// runs on, its outcome observed. The task first: its outcome, and the timer stops.
template <typename T>
Task<T> Timeout(Task<T> task, WaitDuration duration, TimeKind kind = TimeKind::Scaled,
                std::string message = "The operation has timed out.") {
  if (!task.IsValid() || task.IsCompleted()) return task;
  struct Race {
    TaskCompletionSource<T> done;
    CancellationTokenSource timer;
  };
  auto race = std::make_shared<Race>();
  auto result = race->done.Task();
  detail::WhenDone(task, [race](const Task<T>& source) {
    race->timer.Cancel();
    detail::ForwardOutcome(*detail::TaskAccess::State(source), *detail::TaskAccess::Source(race->done));
  });
  Task<> delay = Delay(duration, kind, race->timer.Token()).AsTask();
  detail::WhenDone(delay, [race, message = std::move(message)](const Task<>& elapsed) {
    if (elapsed.IsSucceeded()) race->done.TrySetException(TimeoutError(message));
  });
  return result;
}

}  // namespace engine
