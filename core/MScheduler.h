#pragma once

#include <functional>
#include <optional>

#include "core/MTimer.h"
#include "engine/DateTime.h"

// Calls a callback once a moment of the game clock (TimeManager::UtcNow) has come, comparing dates only once
// per check interval of real time. The callback runs at the first check at which the due moment is at most
// one interval away, so up to one interval early or late. The owner calls Tick every frame.
class MScheduler {
 public:
  static constexpr float DefaultTimeCheckInterval = 5.0f;

  // Not armed: ticks do nothing until Schedule or ScheduleIn.
  MScheduler() = default;
  MScheduler(engine::TimeSpan scheduledTime, std::function<void()> callback);

  // Due at `scheduledTime` after midnight UTC: today, or tomorrow when that time of day has passed.
  void Schedule(engine::TimeSpan scheduledTime, std::function<void()> callback,
                float timeCheckInterval = DefaultTimeCheckInterval);
  void ScheduleIn(engine::TimeSpan timeFromNow, std::function<void()> callback,
                  float timeCheckInterval = DefaultTimeCheckInterval);

  // Adds `elapsedTime`, or the frame's unscaled delta time, to the check timer.
  void Tick(std::optional<float> elapsedTime = std::nullopt);
  // From the game clock's now to the due moment; negative once passed.
  engine::TimeSpan TimeRemaining() const;
  void CheckTime();

 private:
  void Arm(engine::DateTime due, std::function<void()> callback, float timeCheckInterval);

  float _timeCheckInterval = DefaultTimeCheckInterval;
  engine::DateTime _scheduledDateTime;
  std::function<void()> _callback;
  MTimer _timer;
  bool _isDue = true;
};
