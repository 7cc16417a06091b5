/*
 * Checks the life of quest records from an old save to the running game: the storage that keeps
 * and announces them, the JSON form they are saved in, and the migration that builds them from the
 * legacy document. The storage tests share a fixture that records each announcement, so they can
 * compare both the final content and the order of events. The migration tests work in two layers:
 * the id lookups are probed through one-letter codes, then whole documents are migrated and the
 * result is read back with the same serializer settings as a save. Warnings are matched by their
 * full text, so rewording one in the code means changing it here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/rx/Rx.h"
#include "engine/serialization/JsonSerializer.h"
#include "goals/quests/QuestsMigrations.h"
#include "goals/quests/QuestsStorage.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"
#include "goals/trackers/TileLevelTrackers.h"
#include "playerdata/ModelType.h"
#include "playerdata/SaveJsonSettings.h"

namespace quests_save_tests {

using Migration = QuestsMigrations::QuestsMigration_1_36_0;
using Record = std::shared_ptr<QuestsModel::QuestData>;

// Leaves GoalData and TriggerData unset; a test that saves typed data has to fill them itself.
Record MakeRecord(const std::string& id, const std::string& state) {
  auto record = std::make_shared<QuestsModel::QuestData>();
  record->Id = id;
  record->SerializedState = state;
  return record;
}

// Subscribes in the constructor, before a test body runs, so even the first AddQuestData is
// recorded. The handle pushed_ is declared last and therefore destroyed first, while the storage
// and the list its callback writes to still exist.
class QuestsStorageTest : public ::testing::Test {
 protected:
  QuestsStorageTest() {
    pushed_ = storage.OnChanged().Subscribe([this](const Record& r) { pushed.push_back(r->Id); });
    storage.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++changes; });
  }
  // Reads the ids in storage order, which lets a test see where a replaced record ended up.
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& r : *storage.QuestsData()) ids.push_back(r->Id);
    return ids;
  }

  QuestsStorage storage;
  std::vector<std::string> pushed;
  int changes = 0;
  engine::rx::Disposable pushed_;
};

TEST_F(QuestsStorageTest, AddingAStoredIdReplacesItsRecordAtTheEndAndNamesBothStates) {
  storage.AddQuestData(MakeRecord("Q_0_01", "1"));
  storage.AddQuestData(MakeRecord("Q_0_02", "1"));
  // Starts after the two plain adds, as the warning of interest belongs to the replacement alone.
  engine::LogCapture log;
  const Record fresh = MakeRecord("Q_0_01", "4");
  storage.AddQuestData(fresh);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Q_0_02", "Q_0_01"}));
  // Pointers compare by address, so a copy with equal fields would not pass.
  EXPECT_EQ(storage.Get("Q_0_01"), fresh) << "the stored record is the one handed in";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[QuestsStorage] AddQuestData: Quest Q_0_01 already exists in storage with state 1, "
                           "removing old and adding new with state 4"));
  // Three adds give three pushes. The removal inside a replacement pushes nothing of its own,
  // unlike a direct RemoveQuestData, which pushes the removed record.
  EXPECT_EQ(pushed, (std::vector<std::string>{"Q_0_01", "Q_0_02", "Q_0_01"}));
}

TEST_F(QuestsStorageTest, RemovingTwiceAnnouncesOnceAndSavingAQuestWithoutRecordChangesNothing) {
  const Record record = MakeRecord("Q_0_01", "1");
  storage.AddQuestData(record);
  // Forgets what the add announced, so the count below covers the removals alone.
  changes = 0;
  storage.RemoveQuestData(record);
  storage.RemoveQuestData(record);
  storage.RemoveQuestData(nullptr);
  // Of the three calls the first one counts; the repeated record and the null pointer are ignored
  // without a notice.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Ids().empty());
  storage.Clear();
  // The storage is already empty here, and Clear still raises the count from 1 to 2.
  EXPECT_EQ(changes, 2) << "a clear announces, pushing nothing";
  // One entry comes from the add and one from the first removal.
  EXPECT_EQ(pushed, (std::vector<std::string>{"Q_0_01", "Q_0_01"}));
}

TEST_F(QuestsStorageTest, AModelSetWithNoticePushesEveryRecordBeforeModelUpdatedAndASilentOnePushesNone) {
  auto model = std::make_shared<QuestsModel>();
  for (const char* id : {"Q_0_01", "Q_0_02", "SQ_0_01"}) model->QuestsData.push_back(MakeRecord(id, "1"));
  std::vector<std::string> pushedWhenUpdated;
  // Copies the pushes at the moment of the update notice. A record pushed after that notice would
  // be missing from the copy, which is how the test proves the order.
  storage.OnModelUpdated().Subscribe([&] { pushedWhenUpdated = pushed; });
  storage.SetDataSilent(ModelObject::Of(model));
  EXPECT_TRUE(pushed.empty());
  // Sets the same model a second time: its three records are pushed although the silent call has
  // already stored them.
  storage.SetData(ModelObject::Of(model));
  EXPECT_EQ(pushedWhenUpdated, (std::vector<std::string>{"Q_0_01", "Q_0_02", "SQ_0_01"}));
}

// The record holds its goal and trigger through base pointers, so the saved JSON has to carry the
// concrete type for the reader to rebuild it.
TEST(QuestsSave, TypedProgressRecordsSurviveTheSaveFormat) {
  QuestsModel model;
  auto record = MakeRecord("Q_0_01", "4");
  auto goal = std::make_shared<EventTracker_Tile<PlayEvent_GetKiosk>::Data>();
  record->GoalData = goal;
  record->TriggerData = std::make_shared<EventTracker_ReachMap::Data>();
  model.QuestsData.push_back(record);
  const engine::Json json = engine::serialization::ToJson(model, SaveJsonSettings());
  const auto back = engine::serialization::FromJson<QuestsModel>(json, SaveJsonSettings());
  ASSERT_EQ(back.QuestsData.size(), 1u);
  ASSERT_TRUE(back.QuestsData[0]->GoalData);
  // typeid gives the dynamic type only for an expression of polymorphic class type, hence the
  // reference to the object; applied to the pointer it would name the base.
  const auto& readGoal = *back.QuestsData[0]->GoalData;
  const auto& trigger = *back.QuestsData[0]->TriggerData;
  EXPECT_EQ(typeid(readGoal), typeid(EventTracker_Tile<PlayEvent_GetKiosk>::Data));
  EXPECT_EQ(typeid(trigger), typeid(EventTracker_ReachMap::Data));
}

// The record type of a lookup, by the code letters of the legacy tables.
std::map<const std::type_info*, char> Codes() {
  // 'E' is the base EventTrackerData itself, for quests whose record has no type of its own.
  return {{&typeid(EventTracker_Tile<PlayEvent_UpgradeTile>::Data), 'U'},
          {&typeid(EventTracker_Win::Data), 'W'},
          {&typeid(EventTracker_Tile<PlayEvent_BuyTile>::Data), 'B'},
          {&typeid(EventTracker_Tile<PlayEvent_GetKiosk>::Data), 'K'},
          {&typeid(EventTracker_UpgradeHome::Data), 'H'},
          {&typeid(EventTracker_Goods<PlayEvent_SellGoods>::Data), 'S'},
          {&typeid(EventTracker_ReachMap::Data), 'M'},
          {&typeid(EventTracker_Collect::Data), 'C'},
          {&typeid(EventTracker_Goods<PlayEvent_BuyGoods>::Data), 'G'},
          {&typeid(EventTracker_Dromak<PlayEvent_UpgradeDromak>::Data), 'D'},
          {&typeid(EventTracker_WinBoss::Data), 'X'},
          {&typeid(EventTrackerData), 'E'},
          {&typeid(EventTracker_QuestComplete::Data), 'T'}};
}

// Returns '-' for an id without a goal type. A type that Codes() lacks makes at() throw and fails
// the test, so a new record type needs its letter there first.
char GoalCode(const std::string& id) {
  const std::type_info* type = nullptr;
  if (!Migration::TryGetGoalType(id, type)) return '-';
  return Codes().at(type);
}
// Goal and trigger are looked up separately, so an id can have one without the other: Q_1_13 gives
// 'E' here for the goal and '-' for the trigger.
char TriggerCode(const std::string& id) {
  const std::type_info* type = nullptr;
  if (!Migration::TryGetTriggerType(id, type)) return '-';
  return Codes().at(type);
}

TEST(QuestsMigrationLookups, LegacyIdsGiveTheirGoalAndTriggerRecordTypes) {
  struct Case {
    std::string id;
    char goal;
    char trigger;
  };
  // Ids match exactly, with no trimming, case folding or padding: Q_20_1 is a key while Q_20_01 is
  // not, and "q_3_03" and " Q_3_03" both miss although Q_3_03 is known.
  const Case cases[] = {
      {"Q_3_03", 'U', 'T'}, {"Q_0_01", 'K', 'E'},  {"SQ_0_01", 'C', 'C'}, {"Q_18_02", 'K', 'M'},
      {"Q_20_1", 'K', 'M'}, {"Q_20_01", '-', '-'}, {"q_3_03", '-', '-'},  {" Q_3_03", '-', '-'},
      {"", '-', '-'},       {"Q_1_13", 'E', '-'},  {"AQ_12_03", '-', '-'}, {"BQ_14_01", '-', '-'},
      {"AQ_12_04", 'U', 'T'}, {"SQ_6_01", 'W', 'T'}, {"SQ_7_01", 'W', 'M'}, {"BQ_36_01", 'B', 'M'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GoalCode(c.id), c.goal);
    EXPECT_EQ(TriggerCode(c.id), c.trigger);
  }
}

TEST(QuestsMigrationLookups, TheTablesHoldTheirKeysPerRecordType) {
  std::map<char, int> goals, triggers;
  int goalKeys = 0, triggerKeys = 0;
  // The loops pad the last number to two digits and so never produce Q_20_1, which is added by
  // hand. Together that makes 4 * 37 * 21 + 1 = 3109 ids to try. Ids beyond 36 or 20 are not
  // probed, so the bounds have to grow with the tables.
  std::set<std::string> ids = {"Q_20_1"};
  for (const char* family : {"Q", "SQ", "AQ", "BQ"})
    for (int d = 0; d <= 36; ++d)
      for (int n = 0; n <= 20; ++n)
        ids.insert(std::string(family) + "_" + std::to_string(d) + "_" + (n < 10 ? "0" : "") + std::to_string(n));
  for (const std::string& id : ids) {
    // The comma joins both increments under the one condition, so the total and the count per
    // letter cannot drift apart.
    if (const char g = GoalCode(id); g != '-') ++goals[g], ++goalKeys;
    if (const char t = TriggerCode(id); t != '-') ++triggers[t], ++triggerKeys;
  }
  EXPECT_EQ(goalKeys, 1217);
  EXPECT_EQ(triggerKeys, 1208);
  // The counts per letter add up to the 1217 above. A letter without a hit never enters the map,
  // so an unexpected type fails the comparison just as a wrong number does.
  EXPECT_EQ(goals, (std::map<char, int>{{'U', 478}, {'W', 234}, {'B', 127}, {'K', 100}, {'H', 67}, {'S', 38}, {'M', 37},
                                        {'C', 37}, {'G', 37}, {'D', 34}, {'X', 23}, {'E', 5}}));
  EXPECT_EQ(triggers, (std::map<char, int>{{'M', 76}, {'C', 1}, {'E', 1}, {'T', 1130}}));
}

// Stores the quests document as a string inside the JSON, not as a nested object; the migration
// accepts both forms.
engine::Json Legacy(const std::string& questsDocument) {
  engine::Json legacy = engine::Json::object();
  legacy["questsData"] = questsDocument;
  return legacy;
}

TEST(QuestsMigration, KnownLegacyQuestsBecomeTypedRecordsAndTheRestIsDropped) {
  // Each entry covers one path. Q_0_01 has a numeric state, a trigger given as JSON text and an
  // unlisted goal key; Q_1_13 has a goal type but no trigger type; Q_20_01 is in neither table;
  // SQ_0_01 has a text state and no time. The first and the last survive.
  const std::string document = R"({"quests":[
    {"questID":"Q_0_01","state":4,"goal":{"tiles":{"T1_01":1},"extra":5,"quests":["x"]},"trigger":"{\"hasReached\":true}","activationTime":"2024-03-05 10:20:30Z"},
    {"questID":"Q_1_13","state":1,"goal":{},"trigger":{},"activationTime":""},
    {"questID":"Q_20_01","state":1,"goal":{},"trigger":{},"activationTime":""},
    {"questID":"SQ_0_01","state":"2","goal":{"collectables":{}},"trigger":{"collectables":{}}}
  ]})";
  engine::Json data = engine::Json::object();
  data["Version"] = "1.0.0";
  // Puts old content where the result goes. The size of 2 shows that it was not kept beside the
  // migrated quests, and the keys read from the first entry show that it was replaced.
  data["QuestsData"] = engine::Json::array({1, 2});
  engine::LogCapture log;
  const engine::Json migrated = Migration().Migrate(data, Legacy(document));
  const engine::Json& quests = migrated["QuestsData"];
  ASSERT_EQ(quests.size(), 2u);
  const engine::Json& first = quests[0];
  std::vector<std::string> keys;
  for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
  // The order of the keys is compared too, not just their presence.
  EXPECT_EQ(keys, (std::vector<std::string>{"Id", "SerializedState", "GoalData", "TriggerData", "SerializedActivationTime"}));
  EXPECT_EQ(first["SerializedState"], "4");
  std::vector<std::string> goalKeys;
  for (auto it = first["GoalData"].begin(); it != first["GoalData"].end(); ++it) goalKeys.push_back(it.key());
  EXPECT_EQ(goalKeys, (std::vector<std::string>{"$type", "tiles", "quests"})) << "the type first, then listed keys";
  // This name is what the reader goes by when it picks the record type, as the read-back below
  // confirms.
  EXPECT_EQ(first["GoalData"]["$type"],
            engine::serialization::FullTypeName<EventTracker_Tile<PlayEvent_GetKiosk>::Data>() + ", Dromak.Game");
  // The trigger arrived as text and comes out as an object with its own members.
  EXPECT_EQ(first["TriggerData"]["hasReached"], true);
  EXPECT_EQ(quests[1]["Id"], "SQ_0_01");
  EXPECT_EQ(quests[1]["SerializedActivationTime"], "") << "a missing time reads as empty";

  // Loads the migrated JSON like a normal save, so a shape the serializer cannot read would fail
  // here even if the checks on single keys pass.
  const auto model = engine::serialization::FromJson<QuestsModel>(migrated, SaveJsonSettings());
  ASSERT_EQ(model.QuestsData.size(), 2u);
  const auto& migratedGoal = *model.QuestsData[0]->GoalData;
  EXPECT_EQ(typeid(migratedGoal), typeid(EventTracker_Tile<PlayEvent_GetKiosk>::Data));
}

TEST(QuestsMigration, ADamagedLegacyPartNeverStopsTheImport) {
  struct Case {
    const char* name;
    engine::Json legacy;
    std::size_t kept;
    const char* warning;
  };
  engine::Json embedded = engine::Json::object();
  // Gives the document as a nested object. The first entry has no state and is dropped; the second
  // is complete and stays, which gives the expected count of 1.
  embedded["questsData"] = engine::json::Parse(R"({"quests":[{"questID":"Q_0_01","goal":{},"trigger":{}},
      {"questID":"Q_0_02","state":1,"goal":{},"trigger":{}}]})");
  const Case cases[] = {
      {"no quests document", engine::Json::object(), 0, "The legacy save has no \"questsData\"; no quests are imported."},
      {"unreadable document", Legacy("{not json"), 0,
       "The legacy \"questsData\" is unreadable or has no \"quests\" list; no quests are imported."},
      {"no quests list", Legacy(R"({"other":[]})"), 0,
       "The legacy \"questsData\" is unreadable or has no \"quests\" list; no quests are imported."},
      {"an entry without its state", embedded, 1,
       "The legacy quest 'Q_0_01' lacks its state, goal or trigger; it is dropped."},
      {"an empty list", Legacy(R"({"quests":[]})"), 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture per case keeps an earlier warning from satisfying a later check.
    engine::LogCapture log;
    const engine::Json migrated = Migration().Migrate(engine::Json::object(), c.legacy);
    // Whatever the damage, the result holds a list, empty if need be, so that a reader finds the
    // key it expects.
    ASSERT_TRUE(migrated["QuestsData"].is_array());
    EXPECT_EQ(migrated["QuestsData"].size(), c.kept);
    // The empty list is valid input, so its case names no warning to look for.
    if (c.warning) {
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string("[QuestsMigration_1_36_0] ") + c.warning));
    }
  }
}

}  // namespace quests_save_tests
