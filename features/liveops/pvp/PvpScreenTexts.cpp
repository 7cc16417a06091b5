/*
 * Builds display strings from run and fight values and drives periodic redraws. The text functions
 * keep no state, so callers can ask again on every tick.
 */
#include "features/liveops/pvp/PvpScreenTexts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/MFormat.h"
#include "engine/DateTime.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/liveops/calendar/EventCalendarData.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/pvp/IPvpControllers.h"

namespace pvp_screen_texts {

std::string RunTimer(const IEventsCalendarController& calendar, const IPvpRunController& run) {
  const std::string eventId = run.ActiveEventId();
  EventCalendarData period;
  // A season that runs for good has no time left to count down.
  if (eventId.empty() || !calendar.TryGetActiveEventData(eventId, period) || !period.EndDate) return "";
  const double seconds = calendar.GetTimeUntilEventEnd(eventId).TotalSeconds();
  // Rounds down before clamping: 59.9 seconds shows as 59, and -0.5 becomes -1 and then 0.
  return MFormat::Time(static_cast<int>(std::max(0.0, std::floor(seconds))));
}

std::string DifficultyKey(EPvpEnemyDifficulty difficulty) {
  switch (difficulty) {
    case EPvpEnemyDifficulty::Green:
      return EasyKey;
    case EPvpEnemyDifficulty::Yellow:
      return NormalKey;
    case EPvpEnemyDifficulty::Red:
      return HardKey;
  }
  // Reached only by a value cast from outside the enum.
  return "";
}

std::string PointsText(std::int32_t points) {
  return points >= 1 ? "+" + std::to_string(points) + " <style=\"IconPvp\">" : std::string();
}

std::string RevengeText(const std::string& localizedCaption) { return localizedCaption + " 1 <style=\"IconRev\">"; }

// The callbacks and token are taken by value, so the coroutine keeps its own copies after the
// caller returns. The first redraw comes after a full second, so callers draw once themselves.
engine::Task<> RedrawEverySecondAsync(std::function<bool()> keepGoing, std::function<void()> redraw,
                                      engine::CancellationToken token) {
  try {
    while (!token.IsCancellationRequested() && keepGoing()) {
      engine::Wait second = engine::Delay(engine::WaitDuration(1000), engine::TimeKind::Scaled, token);
      co_await second;
      // Checked again because the screen may have closed during the wait.
      if (token.IsCancellationRequested() || !keepGoing()) co_return;
      redraw();
    }
  } catch (const engine::OperationCanceled&) {
  }
}

}  // namespace pvp_screen_texts
