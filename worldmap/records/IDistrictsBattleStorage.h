/*
 * Declares the storage contract for fights won and lost, kept per district and per fight type.
 */
#pragma once

#include <cstdint>

#include "engine/collections/OrderedDictionary.h"
#include "core/playevents/EFightType.h"
#include "worldmap/records/BattleData.h"
#include "worldmap/records/IDistrictRecordsStorage.h"

class IDistrictsBattleStorage : public IDistrictRecordsStorage {
 public:
  using BattlesMap = engine::OrderedDictionary<EFightType, BattleData>;
  // Returned by reference, unlike the single entry below, which is a copy.
  virtual const BattlesMap& GetBattleDataDict(std::int32_t districtIndex) = 0;
  // A missing fight type is written as zeros first.
  virtual BattleData GetBattleData(std::int32_t districtIndex, EFightType type) = 0;
  virtual void SetBattleData(std::int32_t districtIndex, EFightType type, const BattleData& value) = 0;
};
