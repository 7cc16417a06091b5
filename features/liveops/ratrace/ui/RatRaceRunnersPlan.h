#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "features/liveops/ratrace/RatRaceMainWindowData.h"

// Which runners of a draw run forward, from where, and when. A row runs when its points grew since the
// last draw and it is on the leaderboard; the player starts first, then the running bots in place order,
// one delay step apart, each taking the full-track time for the whole track.
struct RatRaceRunnerStart {
  // -1 for the player.
  std::int32_t row = -1;
  float target = 0;
  float delay = 0;
  float duration = 0;
};

struct RatRaceRunnersPlan {
  float playerBar = 0;
  bool playerRuns = false;
  // The bars before the animations start, one per drawn bot row.
  std::vector<float> botBars;
  // Rows already at the goal that do not run: their line lights at once.
  std::vector<bool> botLinesOn;
  std::vector<RatRaceRunnerStart> starts;
  // Seconds until the last runner arrives; 0 when nothing runs.
  float total = 0;
};

// Fractions are points over the stage goal, clamped to 0..1.
RatRaceRunnersPlan PlanRatRaceRunners(const RunnersData& runners, std::size_t botRows, bool hasPlayerRow,
                                      float delayStep, float fullTrackSeconds);
