/*
 * Works out the figures anew on each call, with nothing cached. It first picks the current
 * district's quest ids from the definitions, then gathers the completed ids of two records into
 * one set, and last counts how many of the picked ids are in it.
 */
#include "goals/quests/MapQuestProgressProvider.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "goals/quests/IQuestDataProvider.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

MapQuestProgressProvider::MapQuestProgressProvider(
    std::shared_ptr<IQuestDataProvider> questDataProvider, std::shared_ptr<IDistrictsStorage> districtsStorage,
    std::shared_ptr<IDistrictsCompletedDataController> completedQuests,
    std::shared_ptr<IDistrictAreaLocalizationProvider> areaNames)
    : _questDataProvider(std::move(questDataProvider)),
      _districtsStorage(std::move(districtsStorage)),
      _completedQuests(std::move(completedQuests)),
      _areaNames(std::move(areaNames)) {}

MapQuestProgressData MapQuestProgressProvider::GetCurrent() {
  const int index = _districtsStorage->DistrictIndex();
  MapQuestProgressData data;
  data.MapName = _areaNames ? _areaNames->GetAreaNameLocalized(index) : std::string();

  // The definitions hold their map as text, so the index is compared as text: district 3 matches
  // "3" but not "03".
  const std::string mapId = std::to_string(index);
  std::vector<std::string> ids;
  for (const QuestInfoPtr& info : _questDataProvider->QuestInfos()) {
    if (!info || !info->Id().starts_with(MainLinePrefix) || info->MapId() != mapId) continue;
    // The quest that leads on to the next district is not part of this one's line.
    if (info->Goal().type == EEventTrackerType::ReachMap) continue;
    ids.push_back(info->Id());
  }
  // Without quests the result is 0 of 0, with the district's name already filled in.
  if (ids.empty()) return data;

  std::set<std::string, std::less<>> completed;
  for (const int district : {index, LegacyDistrictIndex})
    for (const std::string& id : _completedQuests->GetCompletedQuests(district)) completed.insert(id);
  // Counting over the district's own ids keeps Completed from passing Total. With Q_1, Q_2 and Q_3
  // in the line, Q_1 in both records and Q_2 in the older one, the result is 2 of 3.
  for (const std::string& id : ids)
    if (completed.contains(id)) ++data.Completed;
  data.Total = static_cast<int>(ids.size());
  return data;
}
