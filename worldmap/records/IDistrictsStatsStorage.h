/*
 * An abstract store of three kinds of figures per district: the lap count is replaced as a whole
 * by its setter, while rolls and jail escapes are lists lent as read-only references and changed
 * only through the add calls.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "worldmap/records/DistrictsStatsModel.h"
#include "worldmap/records/IDistrictRecordsStorage.h"

// Laps, rolls and jail escapes per district. Every operation creates a missing record first.
class IDistrictsStatsStorage : public IDistrictRecordsStorage {
 public:
  using Roll = DistrictsStatsModel::Roll;
  virtual std::int32_t GetLapsCount(std::int32_t districtIndex) = 0;
  virtual void SetLapsCount(std::int32_t districtIndex, std::int32_t value) = 0;
  virtual const std::vector<Roll>& GetRolls(std::int32_t districtIndex) = 0;
  virtual void AddRolls(std::int32_t districtIndex, const Roll& value) = 0;
  virtual const std::vector<std::int32_t>& GetJailEscapes(std::int32_t districtIndex) = 0;
  virtual void AddJailEscape(std::int32_t districtIndex, std::int32_t value) = 0;
};
