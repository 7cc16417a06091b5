#pragma once

#include <cstdint>

// The hero of the board.
class IHeroController {
 public:
  virtual ~IHeroController() = default;
  // The level computed from the Experience statistic.
  virtual std::int32_t GetCurrentHeroLevel() const = 0;
};
