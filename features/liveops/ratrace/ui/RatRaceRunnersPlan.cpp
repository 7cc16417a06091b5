/*
 * Reduces a draw to plain data, without touching the scene. The player is scheduled first; one
 * pass over the bots then fixes their opening bars and marks who runs, and a second pass, in
 * leaderboard order, hands out the start times.
 */
#include "features/liveops/ratrace/ui/RatRaceRunnersPlan.h"

#include <algorithm>
#include <cmath>

namespace {

// A goal of zero or less counts as reached by any positive points, which also keeps the division
// defined.
float RatRaceTrackFraction(std::int32_t points, std::int32_t goal) {
  if (goal <= 0) return points > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(points) / static_cast<float>(goal), 0.0f, 1.0f);
}

bool RatRaceRowRuns(float from, float to, std::int32_t index, const std::vector<std::int32_t>& leaderboard) {
  // The tolerance is relative, so rounding noise does not count as growth. A row clamped to 1 both
  // before and after stays still.
  const bool same = std::fabs(from - to) <= 1e-6f * std::max(std::fabs(from), std::fabs(to));
  return from < to && !same && std::find(leaderboard.begin(), leaderboard.end(), index) != leaderboard.end();
}

}  // namespace

RatRaceRunnersPlan PlanRatRaceRunners(const RunnersData& runners, std::size_t botRows, bool hasPlayerRow,
                                      float delayStep, float fullTrackSeconds) {
  RatRaceRunnersPlan plan;
  float delay = 0;
  const auto start = [&](std::int32_t row, float from, float to) {
    // With 4 seconds for the full track, a run from 0.25 to 0.75 lasts 2 seconds.
    const float duration = fullTrackSeconds * (to - from);
    plan.starts.push_back({row, to, delay, duration});
    // An early long run can outlast a later short one, hence the maximum.
    plan.total = std::max(plan.total, delay + duration);
    delay += delayStep;
  };
  if (hasPlayerRow) {
    const float from = RatRaceTrackFraction(runners.Player.CurrentPoints, runners.StageGoal);
    const float to = RatRaceTrackFraction(runners.Player.TargetPoints, runners.StageGoal);
    plan.playerRuns = RatRaceRowRuns(from, to, -1, runners.Leaderboard);
    plan.playerBar = plan.playerRuns ? from : to;
    if (plan.playerRuns) start(-1, from, to);
  }
  const std::size_t rows = std::min(botRows, runners.Bots.size());
  std::vector<float> targets(rows, 0);
  std::vector<bool> running(rows, false);
  for (std::size_t i = 0; i < rows; ++i) {
    const float from = RatRaceTrackFraction(runners.Bots[i].CurrentPoints, runners.StageGoal);
    const float to = RatRaceTrackFraction(runners.Bots[i].TargetPoints, runners.StageGoal);
    running[i] = RatRaceRowRuns(from, to, static_cast<std::int32_t>(i), runners.Leaderboard);
    targets[i] = to;
    plan.botBars.push_back(running[i] ? from : to);
    plan.botLinesOn.push_back(!running[i] && to >= 1);
  }
  for (const std::int32_t index : runners.Leaderboard) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows || !running[static_cast<std::size_t>(index)]) continue;
    // Clearing the flag keeps an index listed twice from starting twice.
    running[static_cast<std::size_t>(index)] = false;
    start(index, plan.botBars[static_cast<std::size_t>(index)], targets[static_cast<std::size_t>(index)]);
  }
  return plan;
}
