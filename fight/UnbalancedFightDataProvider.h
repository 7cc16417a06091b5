#pragma once

#include <cstdint>
#include <memory>

#include "fight/IFightDataProvider.h"

// Least form until FightDataProvider exists. The battle balance table is not read, so no district has a
// row and no enemy attack is scheduled.
class UnbalancedFightDataProvider final : public IFightDataProvider {
 public:
  std::shared_ptr<const BattleInfoData> GetBattleInfo(std::int32_t, EFightType) const override { return nullptr; }
};
