/*
 * Keeps one shared state that Begin and End change and a single coroutine reads after each pause,
 * so the same loop serves successive phases. End only clears the phase; the loop notices at its
 * next wake-up and finishes there, so IsRunning can stay true for about one interval longer.
 */
#include "startup/foundation/StartupHeartbeat.h"

#include <cmath>
#include <exception>

#include "engine/DateTime.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {

struct HeartbeatState {
  std::optional<std::string> phase;
  std::function<float()> progress01;
  bool running = false;
};

HeartbeatState& Beat() {
  static HeartbeatState state;
  return state;
}

engine::Task<> Loop() {
  Beat().running = true;
  while (Beat().phase) {
    co_await engine::Delay(
        engine::TimeSpan::FromTicks(static_cast<std::int64_t>(StartupHeartbeat::IntervalSeconds) *
                                    engine::TicksPerSecond),
        engine::TimeKind::Realtime);
    // End may have cleared the phase during the pause; without this second test the code below
    // would dereference an empty optional.
    if (!Beat().phase) break;
    StartupBlackBox::Record(StartupHeartbeat::HeartbeatStage,
                            *Beat().phase + " " + StartupHeartbeat::PercentText(Beat().progress01));
  }
  Beat().running = false;
}

}  // namespace

void StartupHeartbeat::Begin(std::string phase, std::function<float()> progress01) {
  Beat().phase = std::move(phase);
  Beat().progress01 = std::move(progress01);
  // A loop still in its pause picks up the new phase, whose first crumb can then come after less
  // than five seconds.
  if (!Beat().running) Loop().Forget();
}

void StartupHeartbeat::End(std::string_view phase) {
  if (Beat().phase && *Beat().phase == phase) {
    Beat().phase.reset();
    Beat().progress01 = nullptr;
  }
}

bool StartupHeartbeat::IsRunning() {
  return Beat().running;
}

std::string StartupHeartbeat::PercentText(const std::function<float()>& progress01) {
  if (!progress01) return "?";
  try {
    float value = progress01();
    // NaN needs its own test, as it passes both range comparisons and has no defined rounding.
    if (std::isnan(value) || value < 0.0f) return "?";
    if (value > 1.0f) value = 1.0f;
    // Halves go to the even neighbour, as the default rounding does.
    const long percent = std::lrint(static_cast<double>(value) * 100.0);
    return std::to_string(percent) + "%";
  } catch (...) {
    return "?";
  }
}

void StartupHeartbeat::Testing::Reset() {
  Beat() = HeartbeatState{};
}
