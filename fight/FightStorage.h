#pragma once

#include "fight/IFightStorage.h"

// The least form until the fights land: no fight was lost.
class FightStorage final : public IFightStorage {
 public:
  std::int32_t LostFightsStreak() const override { return 0; }
};
