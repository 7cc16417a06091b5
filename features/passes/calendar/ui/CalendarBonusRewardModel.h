#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

// What one calendar cell shows of its reward: the icon (none when the reward has no visual) and the amount.
struct CalendarBonusRewardModel {
  std::shared_ptr<engine::Sprite> Icon;
  std::int32_t Amount = 0;
};
