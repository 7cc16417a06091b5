#pragma once

#include <cstdint>
#include <memory>

#include "core/playevents/EFightType.h"

class BattleInfoData;

// The battle balance rows by district and fight type.
class IFightDataProvider {
 public:
  virtual ~IFightDataProvider() = default;
  // The row of the district for the fight type, or none. Callers ask for Attack in place of Claim.
  virtual std::shared_ptr<const BattleInfoData> GetBattleInfo(std::int32_t mapId, EFightType fightType) const = 0;
};
