#pragma once

#include <cstdint>

#include "core/playevents/EFightType.h"
#include "worldmap/records/BattleData.h"
#include "worldmap/records/IDistrictRecordsController.h"

// Fights won and lost per district; the type None stands for every fight type together.
class IDistrictsBattleDataController : public IDistrictRecordsController {
 public:
  virtual BattleData GetBattleDataSum(EFightType type) = 0;
  // Zeros for a district without a record, which stays without one.
  virtual BattleData GetBattleData(std::int32_t districtIndex, EFightType type) = 0;
  // These three create a missing record.
  virtual std::int32_t GetBattleCount(std::int32_t districtIndex, EFightType type) = 0;
  virtual std::int32_t GetWinCount(std::int32_t districtIndex, EFightType type) = 0;
  virtual std::int32_t GetLoseCount(std::int32_t districtIndex, EFightType type) = 0;
  virtual void AddBattleData(std::int32_t districtIndex, EFightType type, const BattleData& data) = 0;
};
