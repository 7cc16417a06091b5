/*
 * Turns a time of day or a delay into one due moment on the game clock, then lets a repeating
 * timer decide when to compare dates. Both scheduling calls end in Arm, which replaces any earlier
 * appointment; Tick feeds the timer until CheckTime fires.
 */
#include "core/MScheduler.h"

#include <utility>

#include "core/TimeManager.h"
#include "engine/Time.h"

MScheduler::MScheduler(engine::TimeSpan scheduledTime, std::function<void()> callback) {
  Schedule(scheduledTime, std::move(callback), DefaultTimeCheckInterval);
}

void MScheduler::Schedule(engine::TimeSpan scheduledTime, std::function<void()> callback,
                          float timeCheckInterval) {
  const engine::DateTime now = TimeManager::UtcNow();
  // At 14:00, a scheduled 09:00 has passed and moves to tomorrow, while 18:00 stays today.
  engine::DateTime due = now.Date() + scheduledTime;
  // A time of day equal to now stays today.
  if (now.TimeOfDay() > scheduledTime) due += engine::TimeSpan(24, 0, 0);
  Arm(due, std::move(callback), timeCheckInterval);
}

void MScheduler::ScheduleIn(engine::TimeSpan timeFromNow, std::function<void()> callback,
                            float timeCheckInterval) {
  Arm(TimeManager::UtcNow() + timeFromNow, std::move(callback), timeCheckInterval);
}

void MScheduler::Arm(engine::DateTime due, std::function<void()> callback, float timeCheckInterval) {
  _scheduledDateTime = due;
  _timeCheckInterval = timeCheckInterval;
  _callback = std::move(callback);
  _timer = MTimer(timeCheckInterval, true);
  _isDue = false;
}

void MScheduler::Tick(std::optional<float> elapsedTime) {
  if (_isDue) return;
  bool hasRunOut = false;
  _timer.Tick(elapsedTime.value_or(engine::Time::unscaledDeltaTime()), hasRunOut);
  if (hasRunOut) CheckTime();
}

engine::TimeSpan MScheduler::TimeRemaining() const {
  return _scheduledDateTime - TimeManager::UtcNow();
}

void MScheduler::CheckTime() {
  // With a 5 s interval, 4 s remaining fires now and 7 s waits for the next check.
  if (TimeRemaining().TotalSeconds() > static_cast<double>(_timeCheckInterval)) return;
  // Marked before the call, so a Tick made inside the callback returns at once.
  _isDue = true;
  if (_callback) _callback();
}
