/*
 * Turns a progress value into a position on a pass line, and splits the progress beyond the last
 * level into repeating rewards.
 */
#include "features/passes/BattlePassLevels.h"

#include <algorithm>

BattlePassLevelInfo BattlePassLevels::Calculate(const std::vector<BattlePassLineModel>& lines, std::int32_t lineIndex,
                                                std::int32_t progress) const {
  if (lineIndex < 0 || static_cast<std::size_t>(lineIndex) >= lines.size()) return BattlePassLevelInfo::Empty();
  const auto& rewards = lines[lineIndex]._rewards;
  if (rewards.empty()) return BattlePassLevelInfo::Empty();
  // The map keeps its rewards by position, so iteration is line order.
  const auto count = static_cast<std::int32_t>(rewards.size());
  std::int32_t level = 0;
  // Stops at the first unreached requirement, so requirements are expected to rise along the line.
  // With 10, 20, 30 and progress 25 the result is level 2 of 3, next at 30, 5 points to go.
  // Progress 37 passes all three and leaves an excess of 7.
  for (const auto& [position, reward] : rewards) {
    if (progress < reward._requiredProgress)
      return BattlePassLevelInfo(level, count, reward._requiredProgress, reward._requiredProgress - progress, 0);
    ++level;
  }
  const std::int32_t last = rewards.rbegin()->second._requiredProgress;
  return BattlePassLevelInfo(count, count, last, 0, std::max(0, progress - last));
}

// Whole rewards only: an excess of 250 at 100 per reward earns 2, and InfiniteRewardProgress gives
// the remaining 50.
std::int32_t BattlePassLevels::InfiniteRewardsEarned(std::int32_t excessProgress, std::int32_t requiredPerReward) const {
  if (excessProgress < 1 || requiredPerReward < 1) return 0;
  return excessProgress / requiredPerReward;
}

std::int32_t BattlePassLevels::InfiniteRewardProgress(std::int32_t excessProgress, std::int32_t requiredPerReward) const {
  if (excessProgress < 1 || requiredPerReward < 1) return 0;
  return excessProgress % requiredPerReward;
}
