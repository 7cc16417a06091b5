#pragma once

#include <cstdint>
#include <map>

#include "worldmap/districts/IDistrictsStatsStorage.h"

// Least form until the district statistics land: the counts live for the run and are not saved.
class DistrictsStatsStorage final : public IDistrictsStatsStorage {
 public:
  std::int32_t GetLapsCount(std::int32_t districtIndex) const override {
    const auto found = _laps.find(districtIndex);
    return found == _laps.end() ? 0 : found->second;
  }
  void SetLapsCount(std::int32_t districtIndex, std::int32_t count) override { _laps[districtIndex] = count; }

 private:
  std::map<std::int32_t, std::int32_t> _laps;
};
