/*
 * Brings saved timed events to the current layout: one step copies them from the legacy save, the
 * other strips fields from each entry.
 */
#include "core/TimeProviderMigrations.h"

#include "core/TimeProviderModel.h"

ModelType TimeProviderMigration_1_36_0::DataType() const {
  return ModelType::Of<TimeProviderModel>();
}

engine::Json TimeProviderMigration_1_36_0::Migrate(engine::Json current, const engine::Json& legacy) {
  const engine::Json* events = engine::json::Find(legacy, "TimeEvents");
  // A non-empty array passes this test as well and is copied as it is; the 1.40.0 step replaces
  // anything that is not an object.
  const bool hasContent = events && events->is_structured() && !events->empty();
  current["TimeEvents"] = hasContent ? *events : engine::Json::object();
  return current;
}

ModelType TimeProviderMigration_1_40_0::DataType() const {
  return ModelType::Of<TimeProviderModel>();
}

engine::Json TimeProviderMigration_1_40_0::Migrate(engine::Json data, IJsonStorageDataProvider&) {
  engine::Json* events = engine::json::Find(data, "TimeEvents");
  if (!events || !events->is_object()) {
    data["TimeEvents"] = engine::Json::object();
    return data;
  }
  for (auto& [key, entry] : events->items()) {
    // Entries that are not objects have no fields to erase and stay untouched.
    if (!entry.is_object()) continue;
    entry.erase("TimeLeft");
    entry.erase("Expired");
  }
  return data;
}
