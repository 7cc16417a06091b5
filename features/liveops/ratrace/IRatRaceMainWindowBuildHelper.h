#pragma once

#include <optional>
#include <string>

#include "engine/task/TaskFwd.h"
#include "features/liveops/ratrace/RatRaceMainWindowData.h"

// Assembles what the rat race window draws, and remembers the runners' points at the last draw of each
// event so that the next draw animates them from there.
class IRatRaceMainWindowBuildHelper {
 public:
  virtual ~IRatRaceMainWindowBuildHelper() = default;
  // In the reward flow the close and info buttons stay off.
  virtual engine::Task<MainWindowData> BuildWindowDataAsync(const std::string& eventId, bool rewardFlow) = 0;
  virtual engine::Task<RunnersData> BuildRunnersDataAsync(const std::string& eventId) = 0;
  // The points of now become the start of the next draw's animation.
  virtual void RefreshRunnerPointsCache(const std::string& eventId) = 0;
  // None clears every event's entry.
  virtual void ClearRunnerPointsCache(const std::optional<std::string>& eventId) = 0;
};
