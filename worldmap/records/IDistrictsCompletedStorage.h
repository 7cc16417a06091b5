/*
 * Declares the storage contract for the ids of finished quests and completed achievements, kept as
 * one list each per district.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "worldmap/records/IDistrictRecordsStorage.h"

class IDistrictsCompletedStorage : public IDistrictRecordsStorage {
 public:
  virtual const std::vector<std::string>& GetCompletedQuests(std::int32_t districtIndex) = 0;
  /* Takes one id at a time; the interface offers no removal. */
  virtual void AddCompletedQuest(std::int32_t districtIndex, const std::string& questID) = 0;
  virtual const std::vector<std::string>& GetCompletedAchievements(std::int32_t districtIndex) = 0;
  virtual void AddCompletedAchievement(std::int32_t districtIndex, const std::string& achievementID) = 0;
};
