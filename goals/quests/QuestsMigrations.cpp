/*
 * Turns the quest list of an old save into records of the current quest model, choosing the types
 * of each quest's goal and trigger progress by its id. Two lookup tables are built once, on first
 * use: the goal table from the compact rows below, the trigger table from the goal table's keys
 * with fixed exceptions. Both map an id to a one-letter code, and a third map turns the code into
 * a C++ type and its saved name. Migrate calls LegacyQuests, which walks the old entries, looks up
 * both types and writes the records.
 */
#include "goals/quests/QuestsMigrations.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "goals/quests/QuestsModel.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"
#include "goals/trackers/TileLevelTrackers.h"

namespace {

using Migration = QuestsMigrations::QuestsMigration_1_36_0;

// One result of the tables: a record type and the name the save writes for it.
struct RecordKind {
  // A pointer, since type_info cannot be copied; the object lives as long as the program. Compare
  // the objects and not the pointers, as TypeTag does, because equal types may have separate
  // type_info objects.
  const std::type_info* type;
  std::string fullName;
};

template <class T>
RecordKind KindOf() {
  return {&typeid(T), engine::serialization::FullTypeName<T>()};
}

// Built on the first call and kept, so the returned reference stays valid. An unknown letter makes
// at() throw std::out_of_range, so each code used in the rows, in TriggerTable or in TypeTag needs
// an entry here.
const RecordKind& KindOfCode(char code) {
  static const std::unordered_map<char, RecordKind> kinds = {
      {'U', KindOf<EventTracker_Tile<PlayEvent_UpgradeTile>::Data>()},
      {'W', KindOf<EventTracker_Win::Data>()},
      {'B', KindOf<EventTracker_Tile<PlayEvent_BuyTile>::Data>()},
      {'K', KindOf<EventTracker_Tile<PlayEvent_GetKiosk>::Data>()},
      {'H', KindOf<EventTracker_UpgradeHome::Data>()},
      {'S', KindOf<EventTracker_Goods<PlayEvent_SellGoods>::Data>()},
      {'M', KindOf<EventTracker_ReachMap::Data>()},
      {'C', KindOf<EventTracker_Collect::Data>()},
      {'G', KindOf<EventTracker_Goods<PlayEvent_BuyGoods>::Data>()},
      {'D', KindOf<EventTracker_Dromak<PlayEvent_UpgradeDromak>::Data>()},
      {'X', KindOf<EventTracker_WinBoss::Data>()},
      {'E', KindOf<EventTrackerData>()},
      {'T', KindOf<EventTracker_QuestComplete::Data>()},
  };
  return kinds.at(code);
}

// The goal table, one row per family and set of districts: each entry is the quest number and the code of
// its record type. Districts are listed as "a-b" ranges and single numbers, comma-separated.
struct GoalRow {
  const char* family;
  const char* districts;
  // Entries are parted by exactly one space, and the last character of each is its code. The
  // number is kept as text, so a leading zero is part of the id: "01" and "1" make different ids.
  const char* entries;
};

// Numbers may be skipped: family Q has no 04 in district 7, so "Q_7_04" is unknown and such a
// quest is not imported.
constexpr GoalRow kGoalRows[] = {
    {"Q", "0", "01K 02U 03U 04G 05U 06H 07H 08H 09U 10U 11X 12M"},
    {"Q", "1", "01K 02G 03U 04C 05U 06U 07H 08H 09H 10U 11U 13E 14M"},
    {"Q", "2", "01K 02G 03U 04C 05U 06U 07H 08H 09H 10U 11U 13X 14M"},
    {"Q", "3", "01K 02G 03U 04C 05U 06U 07H 08H 09H 10C 11U 13E 14M"},
    {"Q", "4", "01K 02U 03K 04C 05H 06H 07H 08H 09U 10U 12E 13M"},
    {"Q", "5", "01K 02G 03U 04K 05U 06U 07U 08C 09C 10C 11X 12M"},
    {"Q", "6", "01K 02G 03U 04D 05U 06U 07H 08C 09H 10H 11U 12U 14E 15M"},
    {"Q", "7", "01K 02G 03U 05U 06U 08C 11U 12U 14U 15X 16M"},
    {"Q", "8", "01K 02K 03U 05U 06U 07H 08H 09H 10C 11U 12U 14E 15M"},
    {"Q", "9", "01K 02K 03U 05U 06U 07C 08H 09H 10H 11U 12U 13X 14M"},
    {"Q", "10", "01K 02G 03U 04U 05K 06U 07D 08D 09D 10W 11C 12C 13H 14X 15M"},
    {"Q", "11", "01K 02U 03U 04U 05U 07C 08H 09H 10H 11U 13K 15X 16M"},
    {"Q", "12", "01K 02G 03U 05U 06U 07C 08U 09U 10W 11H 12H 13X 14M"},
    {"Q", "13", "01K 02G 03U 04K 05U 06C 07H 08H 09H 10U 11U 13X 14M"},
    {"Q", "14", "01K 02G 03U 04K 05U 06U 07U 08U 09H 10H 11H 12C 13X 15M"},
    {"Q", "15", "01K 02G 03B 04K 05U 06U 07U 08U 09H 10H 11H 12S 13U 14C 15X 16M"},
    {"Q", "16", "01K 02G 03U 04S 05U 06U 07U 08U 09H 10H 11H 12U 13K 14X 15M"},
    {"Q", "17", "01W 02G 03U 04S 05U 06U 07C 08U 09U 10H 11H 12H 13S 14M"},
    {"Q", "18", "01B 02K 03G 04U 05S 06U 07U 08U 09K 10H 11H 12H 13C 14K 15M"},
    {"Q", "19", "01K 02G 03U 04K 05S 06U 07U 08U 09U 10H 11H 12H 13U 14X 15C 16M"},
    {"Q", "20", "1K 02G 03K 04U 05U 06S 07U 08U 09U 10S 11U 12U 13C 14M"},
    {"Q", "21", "01K 02G 03K 04S 05U 06U 07U 08U 09U 10H 11H 12X 13M"},
    {"Q", "22", "01K 02G 03U 04K 05S 06U 07U 08U 09U 10H 11H 12H 13U 14X 16M"},
    {"Q", "23", "01K 02G 03K 04U 05S 06U 07U 08U 09S 10H 11H 12H 13C 14X 15M"},
    {"Q", "24", "01K 02G 03U 04K 05S 06U 07U 08U 09S 10C 11W 12X 13M"},
    {"Q", "25", "01K 02G 03U 04K 05S 06U 07U 08U 09U 10H 11G 12H 13U 14S 15M"},
    {"Q", "26", "01K 02G 03U 04K 05S 06U 07U 08U 09K 10S 11W 12X 13M"},
    {"Q", "27", "01K 02G 03U 04K 05S 06U 07U 08U 09U 10U 11S 12C 13M"},
    {"Q", "28", "01K 02G 03C 04U 05S 06K 07U 08U 09S 10H 11H 12G 13W 14C 15M"},
    {"Q", "29", "01K 02G 03U 04K 05S 06U 07U 08U 09U 10U 11S 12G 13X 14M 15W"},
    {"Q", "30", "01K 02G 03U 04U 05S 06U 07U 08U 09U 10U 11S 12C 13M 14W"},
    {"Q", "31", "01U 02G 03U 04K 05S 06U 07U 08U 09H 10S 11W 12X 13M"},
    {"Q", "32", "01K 02G 03U 04W 05S 06K 07U 08U 09U 10U 11S 12C 13M"},
    {"Q", "33", "01K 02G 03W 04U 05S 06K 07U 08U 09S 10W 11C 12G 13U 14C 15M"},
    {"Q", "34", "01K 02G 03U 04K 05S 06U 07U 08U 09H 10S 11C 12X 13W 14M"},
    {"Q", "35", "01K 02G 03U 04U 05S 06W 07U 08U 09U 10U 11S 12C 13M"},
    {"Q", "36", "01K 02G 03W 04C 05U 06S 07X 08H 09U 10U 11S 12U 13X 14C 15M"},
    {"SQ", "0", "01C 02W 03D 04W 05D 06W 07D 08W"},
    {"SQ", "1,4-9", "01W 02D 03W 04D 05W 06D 07W"},
    {"SQ", "2", "01W 02D 03W 04D 05D 06K 07W"},
    {"SQ", "3", "01W 02D 03W 04D 05D 06K"},
    {"SQ", "10-16,18-28,31-33", "01W 02W 03W 04W 05W 06W 07W"},
    {"SQ", "17", "01K 02W 03W 04W 05W 06W 07W"},
    {"SQ", "29,30,35,36", "01W 02W 03W 04W 05W 06W"},
    {"SQ", "34", "01W 02W 03W 04W 05W"},
    {"AQ", "0-4,6,8-11,13-15,17,19,20,22,25,27,29,30,32,35", "01U 02U 03K 04U 05U 06B 07U"},
    {"AQ", "5", "01U 02K 03U 04U 05B 06U"},
    {"AQ", "7", "01U 02U 03K 04U 05B 06U"},
    {"AQ", "12,18", "01U 02U 04U 05U 06B 07U"},
    {"AQ", "16", "01U 02U 03U 05U 06B 07U"},
    {"AQ", "21", "01U 02K 03U 04U 05U 06U 07B 08U"},
    {"AQ", "23,24,26,28,31,33,34,36", "01K 02U 03U 04U 05U 06B 07U"},
    {"BQ", "0,1", "01B 02U 03U 04B 05U 06U"},
    {"BQ", "2-12", "01B 02U 03U 04B 05U"},
    {"BQ", "13,24,25,27-30,32,33,35,36", "01B 02B 03U 04U 05B 06U"},
    {"BQ", "14-23", "02B 03U 04U 05B 06U"},
    {"BQ", "26,31,34", "01B 02U 03B 04U 05B 06U"},
};

// The goal keys without a trigger entry: the import drops them.
constexpr std::array<const char*, 9> kGoalOnly = {"Q_1_13",  "Q_3_13",  "Q_4_12",  "Q_6_14", "Q_8_14",
                                                  "Q_19_15", "Q_28_14", "Q_33_14", "Q_36_15"};

// Turns "1,4-9" into 1, 4, 5, 6, 7, 8, 9: each part is a single number or a range with both ends
// included. std::stoi throws on a part without digits, so the text must not be empty or end in a
// comma.
std::vector<int> Districts(std::string_view text) {
  std::vector<int> districts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string part(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    const std::size_t dash = part.find('-');
    const int from = std::stoi(part.substr(0, dash));
    const int to = dash == std::string::npos ? from : std::stoi(part.substr(dash + 1));
    for (int d = from; d <= to; ++d) districts.push_back(d);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return districts;
}

using Table = std::unordered_map<std::string, char>;

const Table& GoalTable() {
  static const Table table = [] {
    Table built;
    for (const GoalRow& row : kGoalRows) {
      for (const int district : Districts(row.districts)) {
        std::string_view entries(row.entries);
        std::size_t start = 0;
        while (start < entries.size()) {
          std::size_t end = entries.find(' ', start);
          if (end == std::string_view::npos) end = entries.size();
          const std::string_view entry = entries.substr(start, end - start);
          // For the entry "11X" of family "Q" in district 0 this adds "Q_0_11" with code X. If a
          // row repeated an id, emplace would keep the first code.
          built.emplace(std::string(row.family) + "_" + std::to_string(district) + "_" +
                            std::string(entry.substr(0, entry.size() - 1)),
                        entry.back());
          start = end + 1;
        }
      }
    }
    return built;
  }();
  return table;
}

// Starts with code T for each goal id, takes out the ids in kGoalOnly, then overwrites those with
// another trigger type. The overwrites come last and use operator[], since emplace would leave the
// T in place.
const Table& TriggerTable() {
  static const Table table = [] {
    Table built;
    for (const auto& [key, code] : GoalTable()) built.emplace(key, 'T');
    for (const char* key : kGoalOnly) built.erase(key);
    built["Q_0_01"] = 'E';
    built["SQ_0_01"] = 'C';
    // Gives the first Q and SQ quest of districts 1 to 36 code M. The rows write district 20's
    // first quest as "Q_20_1", so the usual "_01" would add an id that the goal table lacks.
    // SQ_6_01 is left at T.
    for (int d = 1; d <= 36; ++d) {
      built[d == 20 ? std::string("Q_20_1") : "Q_" + std::to_string(d) + "_01"] = 'M';
      if (d != 6) built["SQ_" + std::to_string(d) + "_01"] = 'M';
    }
    for (const char* key : {"Q_18_02", "BQ_23_02", "BQ_34_01", "BQ_35_01", "BQ_36_01"}) built[key] = 'M';
    return built;
  }();
  return table;
}

// Clears type before the search, so a miss returns false and leaves it null, never a value from an
// earlier call.
bool Look(const Table& table, std::string_view id, const std::type_info*& type) {
  type = nullptr;
  const auto found = table.find(std::string(id));
  if (found == table.end()) return false;
  type = KindOfCode(found->second).type;
  return true;
}

void Warn(const std::string& what) { engine::Log::Warning("[QuestsMigration_1_36_0] " + what); }

// The text of a token as the legacy reader took it: a string as it stands, anything else as JSON.
std::string TextOf(const engine::Json& token) {
  return token.is_string() ? token.get<std::string>() : engine::json::Write(token);
}

// A legacy object written inline or as JSON text; nothing when it is neither.
std::optional<engine::Json> ObjectOf(const engine::Json& token) {
  if (token.is_object()) return token;
  if (!token.is_string()) return std::nullopt;
  auto parsed = engine::json::TryParse(token.get<std::string>());
  // Valid JSON that is no object, such as 5 or [], is turned down just like text that does not
  // parse.
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

// Builds the new progress record: the type tag plus those fields named in
// EventTrackerData::DataFieldsNames that the old object has. Other old fields are dropped, and
// missing ones stay absent and are not filled in.
std::optional<engine::Json> Convert(const engine::Json& legacy, const std::type_info& type) {
  const auto object = ObjectOf(legacy);
  if (!object) return std::nullopt;
  engine::Json converted = engine::Json::object();
  converted["$type"] = Migration::TypeTag(type);
  for (std::string_view key : EventTrackerData::DataFieldsNames)
    if (const engine::Json* value = engine::json::Find(*object, key)) converted[std::string(key)] = *value;
  return converted;
}

engine::Json LegacyQuests(const engine::Json& legacyData) {
  engine::Json quests = engine::Json::array();
  const engine::Json* document = legacyData.is_object() ? engine::json::Find(legacyData, "questsData") : nullptr;
  if (!document || document->is_null()) {
    Warn("The legacy save has no \"questsData\"; no quests are imported.");
    return quests;
  }
  // Owns the tree that list points into, so it has to stay alive through the loop below.
  const auto parsed = ObjectOf(*document);
  const engine::Json* list = parsed ? engine::json::Find(*parsed, "quests") : nullptr;
  if (!list || !list->is_array()) {
    Warn("The legacy \"questsData\" is unreadable or has no \"quests\" list; no quests are imported.");
    return quests;
  }
  for (const engine::Json& entry : *list) {
    // An entry that is no object leaves all four pointers null, so it is dropped below with an
    // empty id in the warning.
    const engine::Json* id = entry.is_object() ? engine::json::Find(entry, "questID") : nullptr;
    const std::string questId = id ? TextOf(*id) : std::string();
    const engine::Json* state = entry.is_object() ? engine::json::Find(entry, "state") : nullptr;
    const engine::Json* goal = entry.is_object() ? engine::json::Find(entry, "goal") : nullptr;
    const engine::Json* trigger = entry.is_object() ? engine::json::Find(entry, "trigger") : nullptr;
    if (!state || !goal || !trigger) {
      Warn("The legacy quest '" + questId + "' lacks its state, goal or trigger; it is dropped.");
      continue;
    }
    const std::type_info* goalType = nullptr;
    const std::type_info* triggerType = nullptr;
    // An id that either table lacks is passed over without a warning. "Q_1_13" is in the goal
    // table but not in the trigger table, so it stops at the second lookup.
    if (!Migration::TryGetGoalType(questId, goalType) || !Migration::TryGetTriggerType(questId, triggerType)) continue;
    auto goalData = Convert(*goal, *goalType);
    auto triggerData = goalData ? Convert(*trigger, *triggerType) : std::nullopt;
    if (!goalData || !triggerData) {
      Warn("The legacy quest '" + questId + "' has a goal or trigger that is no object; it is dropped.");
      continue;
    }
    const engine::Json* time = engine::json::Find(entry, "activationTime");
    // The keys must match the field names of QuestsModel::QuestData. A state stored as the number
    // 2 becomes the text "2", the form in which QuestsStorage also writes it.
    engine::Json record = engine::Json::object();
    record["Id"] = questId;
    record["SerializedState"] = TextOf(*state);
    record["GoalData"] = std::move(*goalData);
    record["TriggerData"] = std::move(*triggerData);
    // A missing or null time becomes the empty string, which in the model means never activated.
    record["SerializedActivationTime"] = time && !time->is_null() ? TextOf(*time) : std::string();
    quests.push_back(std::move(record));
  }
  return quests;
}

}  // namespace

ModelType Migration::DataType() const { return ModelType::Of<QuestsModel>(); }

// Replaces "QuestsData" as a whole, with an empty list when nothing could be imported, so quests
// already in data are not merged. Its other fields stay, unless data was no object and is started
// anew.
engine::Json Migration::Migrate(engine::Json data, const engine::Json& legacyData) {
  if (!data.is_object()) data = engine::Json::object();
  data["QuestsData"] = LegacyQuests(legacyData);
  return data;
}

bool Migration::TryGetGoalType(std::string_view id, const std::type_info*& type) { return Look(GoalTable(), id, type); }

bool Migration::TryGetTriggerType(std::string_view id, const std::type_info*& type) {
  return Look(TriggerTable(), id, type);
}

// Walks the same letters as the map in KindOfCode, so a new record type has to be added to both: a
// letter missing here gives an empty tag, and one missing there throws. A type outside the tables
// gives an empty tag too.
std::string Migration::TypeTag(const std::type_info& type) {
  for (const char code : std::string_view("UWBKHSMCGDXET")) {
    const RecordKind& kind = KindOfCode(code);
    if (*kind.type == type) return kind.fullName + ", " + std::string(engine::serialization::kGameModule);
  }
  return {};
}
