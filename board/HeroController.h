#pragma once

#include "board/IHeroController.h"

// The least form until the board's hero lands: the hero is on the first level.
class HeroController final : public IHeroController {
 public:
  std::int32_t GetCurrentHeroLevel() const override { return 1; }
};
