#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

// What the PvP fight end animation draws: both sides' portraits, the winner and the points won.
struct PvpFightEndAnimationData {
  std::shared_ptr<engine::Sprite> PlayerPortrait;
  std::shared_ptr<engine::Sprite> EnemyPortrait;
  std::shared_ptr<engine::Sprite> WinnerPortrait;
  std::string WinnerName;
  // Empty when no points were won.
  std::string RewardText;
};
