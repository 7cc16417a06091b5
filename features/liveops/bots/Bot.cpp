#include "features/liveops/bots/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

void Bot::AddProgress(float value) {
  AccumulatedBuffer += value;
  if (GoalProgress <= 0 || AccumulatedBuffer < static_cast<float>(GoalProgress)) return;
  const double steps = std::floor(static_cast<double>(AccumulatedBuffer) / GoalProgress);
  // A huge buffer banks what the score can hold; the rest stays in the buffer.
  const double room = (static_cast<double>(std::numeric_limits<std::int32_t>::max()) - TotalPoints) / GoalProgress;
  const auto banked = static_cast<std::int32_t>(std::min(steps, std::floor(room))) * GoalProgress;
  TotalPoints += banked;
  AccumulatedBuffer -= static_cast<float>(banked);
}
