/*
 * Converts the achievements of a legacy save into the JSON layout of `AchievementsModel`. A fixed
 * table links each known id to the type of its progress record, and both `GoalType` and `Migrate`
 * read it. `Migrate` unwraps the legacy document, walks its list and emits one entry per usable
 * element. Helpers return null or nothing for values of the wrong kind, so malformed input leads
 * to a warning or a skip.
 */
#include "goals/achievements/AchievementsMigration.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "goals/achievements/AchievementsModel.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"

namespace {

using Migration = AchievementsMigration::AchievementsMigration_1_36_0;

// What the table knows of a progress record: its C++ type for `GoalType`, and the tag that
// `Migrate` writes as "$type". The pointer comes from `typeid`, whose objects last as long as the
// program.
struct Kind {
  const std::type_info* type;
  std::string tag;
};

template <class T>
Kind AchievementKindOf() {
  return {&typeid(T), engine::serialization::FullTypeName<T>() + ", " + std::string(engine::serialization::kGameModule)};
}

// Built on first use and then shared. The transparent `std::less<>` lets `GoalType` search with a
// `string_view` without making a string.
const std::map<std::string, Kind, std::less<>>& AchievementKinds() {
  static const std::map<std::string, Kind, std::less<>> table = [] {
    std::map<std::string, Kind, std::less<>> built;
    // Numbers run from 1 to `count` without padding: "A04" with 6 gives "A04_1" to "A04_6", so
    // "A04_0", "A04_01" and "A04_7" are unknown ids.
    auto family = [&built](const std::string& prefix, int count, Kind kind) {
      for (int i = 1; i <= count; ++i) built.emplace(prefix + "_" + std::to_string(i), kind);
    };
    family("A01", 3, AchievementKindOf<EventTracker_Win::Data>());
    family("A02", 3, AchievementKindOf<EventTracker_Tile<PlayEvent_UpgradeTile>::Data>());
    family("A03", 3, AchievementKindOf<EventTracker_Collect::Data>());
    family("A04", 6, AchievementKindOf<EventTracker_Dromak<PlayEvent_UpgradeDromak>::Data>());
    family("A06", 3, AchievementKindOf<EventTracker_Tile<PlayEvent_PassTile>::Data>());
    family("A07", 3, AchievementKindOf<EventTracker_Tile<PlayEvent_GetKiosk>::Data>());
    family("A08", 3, AchievementKindOf<EventTracker_Tile<PlayEvent_UpgradeTile>::Data>());
    family("A09", 9, AchievementKindOf<EventTracker_ReachMap::Data>());
    family("A10", 3, AchievementKindOf<EventTracker_Dromak<PlayEvent_RecieveDromak>::Data>());
    family("A13", 3, AchievementKindOf<EventTracker_UpgradeHome::Data>());
    family("A15", 3, AchievementKindOf<EventTracker_Goods<PlayEvent_BuyGoods>::Data>());
    family("A17", 3, AchievementKindOf<EventTracker_Goods<PlayEvent_SellGoods>::Data>());
    family("A18", 3, AchievementKindOf<EventTracker_QuestComplete::Data>());
    return built;
  }();
  return table;
}

void WarnAchievements(const std::string& what) { engine::Log::Warning("[AchievementsMigration_1_36_0] " + what); }

// A legacy object written inline or as JSON text; nothing when it is neither.
std::optional<engine::Json> LegacyObjectOf(const engine::Json* token) {
  if (!token) return std::nullopt;
  if (token->is_object()) return *token;
  if (!token->is_string()) return std::nullopt;
  auto parsed = engine::json::TryParse(token->get<std::string>());
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

// List elements can be any JSON value, hence the object test before the search. The result points
// into `object` and is valid only while that lives.
const engine::Json* LegacyMember(const engine::Json& object, const char* key) {
  return object.is_object() ? engine::json::Find(object, key) : nullptr;
}

}  // namespace

ModelType Migration::DataType() const { return ModelType::Of<AchievementsModel>(); }

const std::type_info* Migration::GoalType(std::string_view id) {
  const auto found = AchievementKinds().find(id);
  return found == AchievementKinds().end() ? nullptr : found->second.type;
}

// Replaces only the "AchievementsData" member of `data`. Once a list has been found it is replaced
// even when no element survives, then with an empty array.
engine::Json Migration::Migrate(engine::Json data, const engine::Json& legacyData) {
  // Ensures that a member can be assigned at the end, whatever kind of value came in.
  if (!data.is_object()) data = engine::Json::object();
  const engine::Json* document = LegacyMember(legacyData, "achievementsData");
  // Absent or null means there is nothing to import and stays silent; a document that is present
  // but unusable warns below.
  if (!document || document->is_null()) return data;
  // `list` points into this parsed copy, so it has to stay a named local until the loop is done.
  const auto parsed = LegacyObjectOf(document);
  const engine::Json* list = parsed ? LegacyMember(*parsed, "achievements") : nullptr;
  if (!list || !list->is_array()) {
    WarnAchievements("The legacy \"achievementsData\" is unreadable or has no \"achievements\" list; none are imported.");
    return data;
  }
  engine::Json entries = engine::Json::array();
  for (const engine::Json& element : *list) {
    const engine::Json* id = LegacyMember(element, "achievementID");
    if (!id || !id->is_string()) {
      WarnAchievements("A legacy achievement without its id is dropped.");
      continue;
    }
    const std::string achievementId = id->get<std::string>();
    const auto goal = LegacyObjectOf(LegacyMember(element, "goal"));
    if (!goal) {
      WarnAchievements("The legacy achievement '" + achievementId + "' has a goal that is no object; it is dropped.");
      continue;
    }
    // Comes after the goal check, so an unknown id with a readable goal is skipped silently, while
    // one with an unreadable goal has already been warned about.
    const auto kind = AchievementKinds().find(achievementId);
    if (kind == AchievementKinds().end()) continue;
    engine::Json goalData = engine::Json::object();
    goalData["$type"] = kind->second.tag;
    // Copies just the fields named by the tracker record and present in the legacy goal; other
    // legacy members are left behind.
    for (std::string_view key : EventTrackerData::DataFieldsNames)
      if (const engine::Json* value = engine::json::Find(*goal, key)) goalData[std::string(key)] = *value;
    engine::Json entry = engine::Json::object();
    entry["Id"] = achievementId;
    // Copied without conversion or range check; a missing state leaves the key out of the entry.
    if (const engine::Json* state = LegacyMember(element, "state")) entry["State"] = *state;
    entry["GoalData"] = std::move(goalData);
    entries.push_back(std::move(entry));
  }
  data["AchievementsData"] = std::move(entries);
  return data;
}
