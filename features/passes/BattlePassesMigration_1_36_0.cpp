/*
 * Rebuilds the legacy pass list as the BattlePassModels member of the new save data. Migrate walks
 * passes, lines and rewards, and writes each level into a fresh object with only the members named
 * here, so other legacy members are dropped. The small readers above it supply defaults for
 * missing values.
 */
#include "features/passes/BattlePassesMigration_1_36_0.h"

#include <string>

#include "engine/json/Json.h"
#include "features/passes/BattlePassesModel.h"
#include "platform/LegacySaveValues.h"

namespace {

// Handed to LegacySaveValues::Read along with each key, to name the migration that is reading.
constexpr const char* kMigrationName = "BattlePassesMigration_1_36_0";

// A member as text: a string as it is, another scalar as its JSON text, missing or null as empty.
std::string Text(const engine::Json& object, const char* key) {
  const engine::Json* value = engine::json::Find(object, key);
  if (!value || value->is_null()) return {};
  if (value->is_string()) return value->get<std::string>();
  return engine::json::Write(*value);
}

// A missing member becomes 0 without reaching LegacySaveValues::Read; a present one that Read
// gives no value for becomes 0 as well.
engine::Json Integer(const engine::Json& object, const char* key) {
  if (!engine::json::Find(object, key)) return 0;
  auto value = LegacySaveValues::Read(object, key, LegacySaveValues::Kind::Integer, kMigrationName);
  return value ? *value : engine::Json(0);
}

// Same pattern as Integer, with false as the default, so an unreadable flag leaves a line locked
// or a reward unclaimed.
engine::Json Boolean(const engine::Json& object, const char* key) {
  if (!engine::json::Find(object, key)) return false;
  auto value = LegacySaveValues::Read(object, key, LegacySaveValues::Kind::Boolean, kMigrationName);
  return value ? *value : engine::Json(false);
}

// The object elements of the array member `key`; nothing when it is missing or no array.
template <class F>
void ForEachObject(const engine::Json& object, const char* key, F&& f) {
  const engine::Json* array = engine::json::Find(object, key);
  if (!array || !array->is_array()) return;
  for (const engine::Json& element : *array)
    if (element.is_object()) f(element);
}

}  // namespace

ModelType BattlePassesMigration_1_36_0::DataType() const { return ModelType::Of<BattlePassesModel>(); }

engine::Json BattlePassesMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  if (!legacyData.is_object()) return data;
  const engine::Json* legacyPasses = engine::json::Find(legacyData, "_battlePassSavingModels");
  // Without legacy passes the data goes back untouched, so a BattlePassModels member already in it
  // survives.
  if (!legacyPasses || !legacyPasses->is_array() || legacyPasses->empty()) return data;
  engine::Json passes = engine::Json::array();
  for (const engine::Json& legacyPass : *legacyPasses) {
    if (!legacyPass.is_object()) continue;
    engine::Json pass = engine::Json::object();
    pass["Id"] = Text(legacyPass, "Id");
    pass["Progress"] = Integer(legacyPass, "Progress");
    // Created before the walk, so a pass without a usable Lines member still gets an empty array.
    // TryValidateBattlePass refuses such a pass, and the next setup fills it from the provider.
    pass["Lines"] = engine::Json::array();
    ForEachObject(legacyPass, "Lines", [&](const engine::Json& legacyLine) {
      engine::Json line = engine::Json::object();
      line["IsUnlocked"] = Boolean(legacyLine, "IsUnlocked");
      line["Rewards"] = engine::Json::array();
      // The position in this array becomes the level index of claims. A skipped element moves the
      // later ones down: if the second of three is no object, the third becomes level 1.
      ForEachObject(legacyLine, "Rewards", [&](const engine::Json& legacyReward) {
        engine::Json reward = engine::Json::object();
        reward["Id"] = Text(legacyReward, "Id");
        reward["RequiredProgress"] = Integer(legacyReward, "RequiredProgress");
        reward["IsClaimed"] = Boolean(legacyReward, "IsClaimed");
        line["Rewards"].push_back(std::move(reward));
      });
      pass["Lines"].push_back(std::move(line));
    });
    passes.push_back(std::move(pass));
  }
  // Replaces the whole member instead of merging. Passes with the same Id are all carried over,
  // and the storage then finds the first.
  data["BattlePassModels"] = std::move(passes);
  return data;
}
