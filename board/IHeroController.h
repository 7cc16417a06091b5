#pragma once

#include <cstdint>

#include "board/HeroData.h"

// The hero's levels and the first-entry grants.
class IHeroController {
 public:
  virtual ~IHeroController() = default;
  // The first-entry grants (energy, roubles and dollars, seeds); nothing after the first game entry.
  virtual void Init() = 0;
  // The level computed from the Experience statistic.
  virtual std::int32_t GetCurrentHeroLevel() const = 0;
  // What a level gives; all zeros for a level the table lacks.
  virtual HeroLevelInfoData GetHeroInfo(std::int32_t level) const = 0;
  virtual HeroLevelInfoData GetCurrentHeroInfo() const = 0;
  virtual std::int32_t GetHeroLevelsCount() const = 0;
};
