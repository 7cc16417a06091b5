/*
 * Fills the fight model's JSON from the legacy save. Migrate overwrites only the keys it can read,
 * so what `current` already holds acts as the fallback; the lap count is the exception and is set
 * to 0 first.
 */
#include "fight/FightMigration_1_36_0.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "fight/FightModel.h"
#include "platform/LegacySaveValues.h"

namespace {

constexpr const char* kFightMigrationOwner = "FightMigration_1_36_0";

void WarnFightImport(const std::string& what) {
  engine::Log::Warning("[" + std::string(kFightMigrationOwner) + "] " + what);
}

// Checks for the key before reading, so an absent value gets its own warning and `current[to]`
// stays untouched.
void CopyInteger(engine::Json& current, const char* to, const engine::Json& legacy, const char* from) {
  if (!legacy.is_object() || !engine::json::Find(legacy, from)) {
    WarnFightImport(std::string("The legacy save has no \"") + from + "\"; it keeps its default.");
    return;
  }
  if (auto value = LegacySaveValues::Read(legacy, from, LegacySaveValues::Kind::Integer, kFightMigrationOwner))
    current[to] = *value;
}

// The defence object as it was saved: the object itself or a text holding one.
std::optional<engine::Json> DefenceData(const engine::Json& legacy) {
  // An absent or null entry is accepted silently; only a value of the wrong shape warns.
  const engine::Json* value = legacy.is_object() ? engine::json::Find(legacy, "defenceData") : nullptr;
  if (!value || value->is_null()) return std::nullopt;
  if (value->is_object()) return *value;
  if (value->is_string()) {
    std::string error;
    auto parsed = engine::json::TryParse(value->get<std::string>(), &error);
    // The text must parse to an object: "{\"nextLapCount\":3}" passes, while "[3]" parses but
    // falls through to the warning.
    if (parsed && parsed->is_object()) return parsed;
  }
  WarnFightImport("The legacy \"defenceData\" is no object (" + engine::json::Write(*value) +
                  "); the next lap count keeps its default.");
  return std::nullopt;
}

}  // namespace

ModelType FightMigration_1_36_0::DataType() const { return ModelType::Of<FightModel>(); }

engine::Json FightMigration_1_36_0::Migrate(engine::Json current, const engine::Json& legacy) {
  CopyInteger(current, "BossfightPower", legacy, "bossfightPower");
  CopyInteger(current, "NextMobPower", legacy, "nextMobPower");
  CopyInteger(current, "LostFightsStreak", legacy, "lostFightsStreak");
  // Written before the read, so an unusable defence object or count leaves 0, whatever `current`
  // held.
  current["NextLapCount"] = 0;
  if (const auto defence = DefenceData(legacy))
    if (auto lap = LegacySaveValues::Read(*defence, "nextLapCount", LegacySaveValues::Kind::Integer,
                                          kFightMigrationOwner))
      current["NextLapCount"] = *lap;
  return current;
}
