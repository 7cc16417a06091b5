#include "startup/foundation/StartupHeartbeat.h"

#include <cmath>
#include <exception>

#include "engine/DateTime.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {

struct State {
  std::optional<std::string> phase;
  std::function<float()> progress01;
  bool running = false;
};

State& S() {
  static State state;
  return state;
}

engine::Task<> Loop() {
  S().running = true;
  while (S().phase) {
    co_await engine::Delay(
        engine::TimeSpan::FromTicks(static_cast<std::int64_t>(StartupHeartbeat::IntervalSeconds) *
                                    engine::TicksPerSecond),
        engine::TimeKind::Realtime);
    if (!S().phase) break;
    StartupBlackBox::Record(StartupHeartbeat::HeartbeatStage,
                            *S().phase + " " + StartupHeartbeat::PercentText(S().progress01));
  }
  S().running = false;
}

}  // namespace

void StartupHeartbeat::Begin(std::string phase, std::function<float()> progress01) {
  S().phase = std::move(phase);
  S().progress01 = std::move(progress01);
  if (!S().running) Loop().Forget();
}

void StartupHeartbeat::End(std::string_view phase) {
  if (S().phase && *S().phase == phase) {
    S().phase.reset();
    S().progress01 = nullptr;
  }
}

bool StartupHeartbeat::IsRunning() {
  return S().running;
}

std::string StartupHeartbeat::PercentText(const std::function<float()>& progress01) {
  if (!progress01) return "?";
  try {
    float value = progress01();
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
  S() = State{};
}
