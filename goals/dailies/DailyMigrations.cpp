/*
 * Turns older saves of the daily tasks into the layout that DailyModel reads, working on JSON
 * trees rather than on typed objects. The 1.36.0 step reads the legacy save, where the task data
 * may be nested or stored as text, and rebuilds each known task with a type tag on its progress
 * record. The 1.38.0 step works on the model's own JSON and clears what the earlier step filled
 * in, leaving seasonal data as it is. Both share the helpers at the top, which answer missing or
 * odd members with null or nothing instead of failing.
 */
#include "goals/dailies/DailyMigrations.h"

#include <optional>
#include <string>
#include <utility>

#include "core/VezaUtils.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/serialization/Node.h"
#include "goals/dailies/DailyModel.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"

namespace {

template <class T>
std::string TagOf() {
  // Joins the type's full name and the game module as "name, module". GoalData is declared with
  // the base type EventTrackerData, so the concrete type has to travel inside the JSON.
  return engine::serialization::FullTypeName<T>() + ", " + std::string(engine::serialization::kGameModule);
}

engine::Json DateJson(engine::DateTime value) {
  engine::Json out;
  engine::json::TreeOutput tree(out);
  engine::serialization::node::WriteDate(tree, value);
  return out;
}

engine::DateTime MinUtc() {
  return engine::DateTime::SpecifyKind(engine::DateTime::MinValue(), engine::DateTimeKind::Utc);
}

// A legacy object written inline or as JSON text; nothing when it is neither.
std::optional<engine::Json> DailyObjectOf(const engine::Json* token) {
  if (!token) return std::nullopt;
  // Returns a copy, so the result does not depend on the token it came from. A missing member,
  // unparsable text and text holding something other than an object, such as "[1]", all give the
  // same empty result.
  if (token->is_object()) return *token;
  if (!token->is_string()) return std::nullopt;
  auto parsed = engine::json::TryParse(token->get<std::string>());
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

const engine::Json* DailyMember(const engine::Json& object, const char* key) {
  // The object check lets callers pass any list entry unchecked: a number or string there simply
  // has no members.
  return object.is_object() ? engine::json::Find(object, key) : nullptr;
}

// A missing source member becomes an explicit JSON null, so the target key exists either way.
engine::Json CopyOrNull(const engine::Json* value) { return value ? *value : engine::Json(); }

// Must know each type that LegacyGoalType can return. The last line takes whatever is left, so a
// type added there but not here would get the BuyGoods tag.
std::string TypeTagOf(const std::type_info& type) {
  if (type == typeid(EventTracker_Tile<PlayEvent_PassTile>::Data)) return TagOf<EventTracker_Tile<PlayEvent_PassTile>::Data>();
  if (type == typeid(EventTracker_Collect::Data)) return TagOf<EventTracker_Collect::Data>();
  if (type == typeid(EventTracker_Win::Data)) return TagOf<EventTracker_Win::Data>();
  if (type == typeid(EventTracker_Tile<PlayEvent_UpgradeTile>::Data))
    return TagOf<EventTracker_Tile<PlayEvent_UpgradeTile>::Data>();
  return TagOf<EventTracker_Goods<PlayEvent_BuyGoods>::Data>();
}

}  // namespace

ModelType DailyMigration_1_36_0::DataType() const { return ModelType::Of<DailyModel>(); }

const std::type_info* DailyMigration_1_36_0::LegacyGoalType(std::string_view dailyId) {
  // The length is tested first because the later tests index up to position 2. "D7" and "D007" are
  // both refused.
  if (dailyId.size() != 3 || dailyId[0] != 'D' || dailyId[1] < '0' || dailyId[1] > '9' || dailyId[2] < '0' ||
      dailyId[2] > '9')
    return nullptr;
  // For "D17" this gives 1 * 10 + 7 = 17, and 17 % 6 = 5 selects the UpgradeTile record.
  const int n = (dailyId[1] - '0') * 10 + (dailyId[2] - '0');
  // Two digits also allow "D00" and "D31" to "D99", which are turned away here.
  if (n < 1 || n > 30) return nullptr;
  switch (n % 6) {
    case 1: return &typeid(EventTracker_Tile<PlayEvent_PassTile>::Data);
    case 2:
    case 3: return &typeid(EventTracker_Collect::Data);
    case 4: return &typeid(EventTracker_Win::Data);
    case 5: return &typeid(EventTracker_Tile<PlayEvent_UpgradeTile>::Data);
    // Reached for multiples of six: "D06", "D12", "D18", "D24" and "D30".
    default: return &typeid(EventTracker_Goods<PlayEvent_BuyGoods>::Data);
  }
}

engine::Json DailyMigration_1_36_0::Migrate(engine::Json model, const engine::Json& legacy) {
  if (!model.is_object()) model = engine::Json::object();
  model["IsDailiesOpenedFirst"] = CopyOrNull(DailyMember(legacy, "IsDailiesOpenedFirst"));
  // This local copy has to outlive the loop below, since the pointers to the date, the list and
  // the ids point into it.
  const auto old = DailyObjectOf(DailyMember(legacy, "dailiesData"));
  if (!old) return model;
  model["BonusRewardPackIndex"] = CopyOrNull(DailyMember(*old, "bonusRewardPackIndex"));
  model["IsBonusRewardsClaimed"] = CopyOrNull(DailyMember(*old, "claimedBonusRewards"));
  engine::DateTime reset = MinUtc();
  if (const engine::Json* generated = DailyMember(*old, "lastDailiesGenerated"); generated && generated->is_string())
    if (!VezaUtils::TryParseDateTime(generated->get<std::string>(), reset, true)) reset = MinUtc();
  // Written before the list is checked, so a save without a task list still gets its reset time.
  model["LastResetTime"] = DateJson(reset);
  const engine::Json* dailies = DailyMember(*old, "dailies");
  if (!dailies || !dailies->is_array()) return model;
  engine::Json list = engine::Json::array();
  for (const engine::Json& entry : *dailies) {
    const engine::Json* id = DailyMember(entry, "dailyID");
    if (!id || !id->is_string()) continue;
    const std::type_info* type = LegacyGoalType(id->get<std::string>());
    // An entry whose id has no known record type is dropped, because its progress could not be
    // tagged.
    if (!type) continue;
    const auto goal = DailyObjectOf(DailyMember(entry, "goal"));
    engine::Json data = engine::Json::object();
    data["$type"] = TypeTagOf(*type);
    // Only fields that the tracker data knows are copied, and absent ones are not written as null.
    // Without a readable goal the record holds just its tag.
    if (goal)
      for (std::string_view key : EventTrackerData::DataFieldsNames)
        if (const engine::Json* value = engine::json::Find(*goal, key)) data[std::string(key)] = *value;
    engine::Json record = engine::Json::object();
    record["DailyID"] = *id;
    record["State"] = CopyOrNull(DailyMember(entry, "state"));
    record["GoalData"] = std::move(data);
    list.push_back(std::move(record));
  }
  model["DailiesData"] = std::move(list);
  return model;
}

ModelType DailyMigration_1_38_0::DataType() const { return ModelType::Of<DailyModel>(); }

engine::Json DailyMigration_1_38_0::Migrate(engine::Json data, IJsonStorageDataProvider&) {
  if (!data.is_object()) data = engine::Json::object();
  // Keys are case-sensitive: "dailiesData" is removed here, while "DailiesData" is a different
  // member, refilled below.
  for (const char* key : {"BonusRewardPackIndex", "IsBonusRewardsClaimed", "IsDailiesOpenedFirst", "dailiesData",
                          "weekliesData", "dailies", "weeklies"})
    data.erase(key);
  // Only a missing key is filled; an event id already present is kept.
  if (!data.contains("CurrentEventId")) data["CurrentEventId"] = "1";
  data["DailiesData"] = engine::Json::array();
  data["WeekliesData"] = engine::Json::array();
  data["LastResetTime"] = DateJson(MinUtc());
  data["LastWeeklyResetTime"] = DateJson(MinUtc());
  data["Version"] = "1.38.0";
  return data;
}
