/*
 * Carries four hero values from the legacy save into the new model's JSON, one field at a time, so
 * a bad value costs just its own field. The numbers and the flag go through CopyValue, which
 * leaves the conversion to LegacySaveValues, while the name is checked and copied directly. The
 * JSON is taken by value, changed and handed back.
 */
#include "board/HeroMigrations.h"

#include <string>

#include "board/HeroModel.h"
#include "engine/Log.h"
#include "engine/json/Json.h"
#include "platform/LegacySaveValues.h"

namespace {

constexpr const char* kOwner = "HeroMigration_1_36_0";

void WarnMissing(const char* key) {
  engine::Log::Warning(std::string("[") + kOwner + "] The legacy save has no \"" + key +
                       "\"; the new model's value is kept.");
}

// Copies the legacy key into the field when it holds a value of the kind; else the field keeps its
// value.
void CopyValue(engine::Json& data, const char* field, const engine::Json& legacy, const char* key,
               LegacySaveValues::Kind kind) {
  // A legacy save that isn't an object counts as having no keys, so the field warns and keeps its
  // value.
  const engine::Json* raw = legacy.is_object() ? engine::json::Find(legacy, key) : nullptr;
  if (!raw || raw->is_null()) {
    WarnMissing(key);
    return;
  }
  // An empty result leaves the field untouched.
  if (auto value = LegacySaveValues::Read(legacy, key, kind, kOwner)) data[field] = std::move(*value);
}

}  // namespace

ModelType HeroMigration_1_36_0::DataType() const { return ModelType::Of<HeroModel>(); }

engine::Json HeroMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  // The target names must match the field names in HeroModel's record.
  CopyValue(data, "HeroCharacter", legacyData, "heroCharacter", LegacySaveValues::Kind::Integer);
  const engine::Json* name = legacyData.is_object() ? engine::json::Find(legacyData, "heroName") : nullptr;
  if (!name || name->is_null()) {
    WarnMissing("heroName");
  } else if (!name->is_string()) {
    engine::Log::Warning(std::string("[") + kOwner + "] The legacy \"heroName\" is no text (" +
                         engine::json::Write(*name) + "); it keeps its default.");
  } else {
    data["HeroName"] = *name;
  }
  CopyValue(data, "IsCustomName", legacyData, "customName", LegacySaveValues::Kind::Boolean);
  CopyValue(data, "HeroAvatar", legacyData, "heroAvatar", LegacySaveValues::Kind::Integer);
  return data;
}
