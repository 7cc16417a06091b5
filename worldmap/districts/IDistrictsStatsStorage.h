#pragma once

#include <cstdint>

// Statistics kept per district.
class IDistrictsStatsStorage {
 public:
  virtual ~IDistrictsStatsStorage() = default;
  // Laps completed in the district; 0 for one never lapped.
  virtual std::int32_t GetLapsCount(std::int32_t districtIndex) const = 0;
  virtual void SetLapsCount(std::int32_t districtIndex, std::int32_t count) = 0;
};
