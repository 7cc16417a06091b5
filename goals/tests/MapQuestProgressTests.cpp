/*
 * Checks the name, total and completed count that the map quest progress provider reports for the
 * current district. The fixture holds quest definitions, the district index and completion records
 * as shared fakes; a test changes them and then asks for the current result. Records under the key
 * -1 stand for those kept before districts existed and are counted together with the district's
 * own.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "goals/quests/MapQuestProgressProvider.h"
#include "goals/tests/QuestWorld.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

namespace map_quest_progress_tests {

class FakeCompleted final : public IDistrictsCompletedDataController {
 public:
  std::map<std::int32_t, std::vector<std::string>> quests;
  // Returned by reference when a district has no entry, so it must be a member and not a
  // temporary.
  std::vector<std::string> none;

  void SubscribeOnEvents(std::int32_t) override {}
  void UnSubscribeFromEvents(std::int32_t) override {}
  bool ContainsData(std::int32_t) override { return true; }
  void CreateData(std::int32_t) override {}
  const std::vector<std::string>& GetCompletedQuestsSum() override { return none; }
  const std::vector<std::string>& GetCompletedQuests(std::int32_t district) override {
    const auto found = quests.find(district);
    return found == quests.end() ? none : found->second;
  }
  std::vector<std::string> GetCompletedAchievementsSum() override { return {}; }
  const std::vector<std::string>& GetCompletedAchievements(std::int32_t) override { return none; }
};

class FakeAreaNames final : public IDistrictAreaLocalizationProvider {
 public:
  std::string AreaNameFormatLocalized() override { return "{0}"; }
  std::string GetAreaNameLocalized(int index) override { return "Area " + std::to_string(index); }
  std::string GetAreaDescLocalized(int) override { return {}; }
};

// The tracker given the goal type is the second of the two; the first stays at its defaults.
// ReachMap as goal marks a quest that leads to the next district.
QuestInfoPtr Info(std::string id, std::string mapId, EEventTrackerType goal = EEventTrackerType::GetKiosk) {
  EventTrackerInfo tracker;
  tracker.type = goal;
  return std::make_shared<QuestInfoData>(std::move(id), std::move(mapId), EventTrackerInfo{}, tracker, "", "",
                                         EQuestShortDescType::QDS_GetKiosk, "", "", std::nullopt, "");
}

class MapQuestProgressTest : public ::testing::Test {
 protected:
  // A new provider is built on each call over the same fakes, so changes made between two calls
  // are seen.
  MapQuestProgressData Current() {
    MapQuestProgressProvider provider(quests, districts, completed, std::make_shared<FakeAreaNames>());
    return provider.GetCurrent();
  }

  std::shared_ptr<quest_world::ListedQuests> quests = std::make_shared<quest_world::ListedQuests>();
  std::shared_ptr<DistrictsStorageStub> districts = std::make_shared<DistrictsStorageStub>();
  std::shared_ptr<FakeCompleted> completed = std::make_shared<FakeCompleted>();
};

TEST_F(MapQuestProgressTest, TheLineCountsTheDistrictsMainQuestsButNotItsSideQuestsOrTheWayToTheNextDistrict) {
  quests->infos = {Info("Q_3_01", "3"),  Info("Q_3_02", "3"), Info("Q_3_03", "3"),
                   Info("Q_3_04", "3"),  Info("Q_3_05", "3", EEventTrackerType::ReachMap),
                   Info("SQ_3_01", "3"), Info("Q_4_01", "4")};
  // Of these three only Q_3_01 counts, since SQ_3_01 is a side quest and Q_3_05 has the ReachMap
  // goal. From the -1 records Q_3_02 is added and Q_4_01 is left out as another district's quest,
  // giving 2 of 4.
  completed->quests[3] = {"Q_3_01", "SQ_3_01", "Q_3_05"};
  completed->quests[-1] = {"Q_3_02", "Q_4_01"};
  districts->index = 3;
  const MapQuestProgressData data = Current();
  EXPECT_EQ(data.MapName, "Area 3");
  EXPECT_EQ(data.Total, 4);
  EXPECT_EQ(data.Completed, 2) << "one recorded in the district, one in the records kept before districts";

  districts->index = 4;
  EXPECT_EQ(Current().Total, 1);
  EXPECT_EQ(Current().Completed, 1) << "the old records count in every district";
}

TEST_F(MapQuestProgressTest, ADistrictWithoutMainQuestsAndDefinitionsNotLoadedYetCountNothing) {
  districts->index = 7;
  // No definitions are set at this point, which must give zero and not fail.
  EXPECT_EQ(Current().Total, 0);
  quests->infos = {Info("SQ_7_01", "7"), Info("Q_7_01", "7", EEventTrackerType::ReachMap)};
  // A completed side quest must not raise the count above a total of zero.
  completed->quests[7] = {"SQ_7_01"};
  const MapQuestProgressData data = Current();
  EXPECT_EQ(data.Total, 0);
  EXPECT_EQ(data.Completed, 0);
  EXPECT_EQ(data.MapName, "Area 7");
}

}  // namespace map_quest_progress_tests
