#pragma once

#include <cstdint>

// The raid's hints, each shown by the game's tooltip service at a raid place.
class IRaidTooltipController {
 public:
  virtual ~IRaidTooltipController() = default;
  virtual void ShowHudButtonTooltip() = 0;
  virtual void ShowDifficultyLevelTooltip() = 0;
  virtual void ShowNewDifficultyLevelTooltip(std::int32_t difficulty) = 0;
  virtual void ShowLockedDifficultyTooltip(std::int32_t difficulty) = 0;
  // False hides whatever tooltip is shown.
  virtual void SetHealButtonTooltipVisible(bool value) = 0;
  virtual void ShowDromaksSwapTooltip() = 0;
};
