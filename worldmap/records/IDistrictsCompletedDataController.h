#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "worldmap/records/IDistrictRecordsController.h"

// The quests finished and the achievements completed per district. The lists are read-only views; a
// district without a record answers an empty list and stays without one.
class IDistrictsCompletedDataController : public IDistrictRecordsController {
 public:
  // The finished quests of all districts, district after district in DataIndexes order. Built once and
  // kept until the next finished quest or a replaced model.
  virtual const std::vector<std::string>& GetCompletedQuestsSum() = 0;
  virtual const std::vector<std::string>& GetCompletedQuests(std::int32_t districtIndex) = 0;
  // Built anew on every call.
  virtual std::vector<std::string> GetCompletedAchievementsSum() = 0;
  virtual const std::vector<std::string>& GetCompletedAchievements(std::int32_t districtIndex) = 0;
};
