/*
 * Pairs a storage of quest and achievement ids with a controller that records them from events and
 * answers for one district or for all. The controller keeps one cached list, the joined quests,
 * which DropCache empties and GetCompletedQuestsSum rebuilds when next asked.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "worldmap/records/DistrictRecordsController.h"
#include "worldmap/records/DistrictRecordsStorage.h"
#include "worldmap/records/DistrictsCompletedModel.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"
#include "worldmap/records/IDistrictsCompletedStorage.h"

class DistrictsCompletedStorage final
    : public DistrictRecordsStorage<DistrictsCompletedModel, IDistrictsCompletedStorage> {
 public:
  const std::vector<std::string>& GetCompletedQuests(std::int32_t districtIndex) override;
  void AddCompletedQuest(std::int32_t districtIndex, const std::string& questID) override;
  const std::vector<std::string>& GetCompletedAchievements(std::int32_t districtIndex) override;
  void AddCompletedAchievement(std::int32_t districtIndex, const std::string& achievementID) override;
};

// Appends every finished quest and every completed achievement to the district's lists.
class DistrictsCompletedDataController final
    : public DistrictRecordsController<IDistrictsCompletedStorage, IDistrictsCompletedDataController> {
 public:
  using Interfaces = engine::di::Implements<IDistrictsCompletedDataController>;
  using Inject = engine::di::Deps<IDistrictsCompletedStorage>;
  explicit DistrictsCompletedDataController(std::shared_ptr<IDistrictsCompletedStorage> districtsStorage);
  ~DistrictsCompletedDataController() override;

  // Returns the cache itself by reference, so its contents last only until the next drop; the
  // achievements sum is an independent copy.
  const std::vector<std::string>& GetCompletedQuestsSum() override;
  const std::vector<std::string>& GetCompletedQuests(std::int32_t districtIndex) override;
  std::vector<std::string> GetCompletedAchievementsSum() override;
  const std::vector<std::string>& GetCompletedAchievements(std::int32_t districtIndex) override;

 protected:
  void Subscribe(std::int32_t districtIndex) override;

 private:
  void DropCache();

  // In memory only; a restored model drops it too, so it never outlives the lists it was built from.
  std::vector<std::string> _questsSum;
  // Kept apart from the list because an empty list can be a finished result: with no quests done,
  // the flag spares walking the districts again.
  bool _questsSumValid = false;
};
