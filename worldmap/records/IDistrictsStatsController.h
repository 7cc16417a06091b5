#pragma once

#include <cstdint>
#include <optional>

#include "worldmap/records/IDistrictRecordsController.h"

// Roll and jail escape counts per district; a district without a record answers 0 and stays without one.
class IDistrictsStatsController : public IDistrictRecordsController {
 public:
  // The rolls whose first die is `exactNumber` when given, and of those the doubles when `rollDouble`.
  virtual std::int32_t GetRollCountSum(bool rollDouble, std::optional<std::int32_t> exactNumber) = 0;
  virtual std::int32_t GetRollCount(std::int32_t districtIndex, bool rollDouble,
                                    std::optional<std::int32_t> exactNumber) = 0;
  // The escapes that took `attempts` attempts when given, else all of them.
  virtual std::int32_t GetJailEscapeCountSum(std::optional<std::int32_t> attempts) = 0;
  virtual std::int32_t GetJailEscapeCount(std::int32_t districtIndex, std::optional<std::int32_t> attempts) = 0;
};
