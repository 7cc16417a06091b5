/*
 * Collects the ids of finished quests and completed achievements per district and joins them
 * across districts on request. Event handlers append through the storage; the controller's queries
 * check ContainsData first, so asking about an unknown district creates no record. The joined
 * quest list is cached until a quest event or model update drops it, while the achievement list is
 * built anew on each call.
 */
#include "worldmap/records/DistrictsCompleted.h"

#include "core/playevents/PlayEvent.h"

namespace {

// Gives the getters that return references a list that outlives the call when a district has no
// record.
const std::vector<std::string>& Empty() {
  static const std::vector<std::string> kEmpty;
  return kEmpty;
}

}  // namespace

const std::vector<std::string>& DistrictsCompletedStorage::GetCompletedQuests(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).CompleteQuestData;
}

void DistrictsCompletedStorage::AddCompletedQuest(std::int32_t districtIndex, const std::string& questID) {
  Record& record = GetDistrictData(districtIndex);
  record.CompleteQuestData.push_back(questID);
  // The record was edited in place, so this copies nothing; it is called to mark the model
  // changed, which queues it for saving.
  SetDistrictData(districtIndex, record);
}

const std::vector<std::string>& DistrictsCompletedStorage::GetCompletedAchievements(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).CompleteAchievementData;
}

void DistrictsCompletedStorage::AddCompletedAchievement(std::int32_t districtIndex,
                                                        const std::string& achievementID) {
  Record& record = GetDistrictData(districtIndex);
  record.CompleteAchievementData.push_back(achievementID);
  SetDistrictData(districtIndex, record);
}

DistrictsCompletedDataController::DistrictsCompletedDataController(
    std::shared_ptr<IDistrictsCompletedStorage> districtsStorage)
    : DistrictRecordsController(std::move(districtsStorage)) {
  // Goes through the member, since the parameter of the same name has already been moved from.
  // Passing this as the owner lets the destructor remove the subscription.
  this->districtsStorage->OnModelUpdated().Subscribe(this, [this] { DropCache(); });
}

DistrictsCompletedDataController::~DistrictsCompletedDataController() {
  // The storage is shared and may outlive this controller; a handler left behind would call
  // DropCache on a destroyed object.
  districtsStorage->OnModelUpdated().UnsubscribeAll(this);
}

void DistrictsCompletedDataController::DropCache() {
  _questsSum.clear();
  _questsSumValid = false;
}

void DistrictsCompletedDataController::Subscribe(std::int32_t d) {
  On<PlayEvent_QuestComplete>([this, d](const PlayEvent_QuestComplete& e) {
    districtsStorage->AddCompletedQuest(d, e.questID);
    // Follows the append, so the next sum is rebuilt with the new id in it. The achievement
    // handler has no such call, as the cache holds quests alone.
    DropCache();
  });
  On<PlayEvent_AchievementComplete>([this, d](const PlayEvent_AchievementComplete& e) {
    districtsStorage->AddCompletedAchievement(d, e.achievementID);
  });
}

const std::vector<std::string>& DistrictsCompletedDataController::GetCompletedQuests(std::int32_t d) {
  return districtsStorage->ContainsData(d) ? districtsStorage->GetCompletedQuests(d) : Empty();
}

const std::vector<std::string>& DistrictsCompletedDataController::GetCompletedAchievements(std::int32_t d) {
  return districtsStorage->ContainsData(d) ? districtsStorage->GetCompletedAchievements(d) : Empty();
}

const std::vector<std::string>& DistrictsCompletedDataController::GetCompletedQuestsSum() {
  if (_questsSumValid) return _questsSum;
  _questsSum.clear();
  for (const std::int32_t i : districtsStorage->DataIndexes()) {
    const auto& quests = GetCompletedQuests(i);
    _questsSum.insert(_questsSum.end(), quests.begin(), quests.end());
  }
  _questsSumValid = true;
  return _questsSum;
}

std::vector<std::string> DistrictsCompletedDataController::GetCompletedAchievementsSum() {
  std::vector<std::string> all;
  for (const std::int32_t i : districtsStorage->DataIndexes()) {
    const auto& achievements = GetCompletedAchievements(i);
    all.insert(all.end(), achievements.begin(), achievements.end());
  }
  return all;
}
