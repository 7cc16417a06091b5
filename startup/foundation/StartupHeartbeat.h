#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// While a long loading phase runs, records its progress every 5 seconds of real time as the crumb
// "loading_heartbeat" with "<phase> <percent>".
class StartupHeartbeat {
 public:
  static constexpr double IntervalSeconds = 5.0;
  static constexpr const char* HeartbeatStage = "loading_heartbeat";

  // Watches `phase` (replacing any watched one) and starts the loop unless it runs.
  static void Begin(std::string phase, std::function<float()> progress01);
  // Stops watching when `phase` is the watched one.
  static void End(std::string_view phase);

  static bool IsRunning();
  // "?" without a function, for a negative value or a failing function; else the rounded percent, at most
  // "100%".
  static std::string PercentText(const std::function<float()>& progress01);

  struct Testing {
    // Forgets the watched phase and a loop left behind by a player that is gone.
    static void Reset();
  };
};
