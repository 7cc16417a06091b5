/*
 * Fills three fields of the general flags' JSON from the legacy save. Migrate takes the current
 * JSON by value and returns it with those fields replaced and its other fields untouched.
 */
#include "platform/GeneralFlagsMigrations.h"

#include "engine/json/Json.h"
#include "platform/GeneralFlagsModel.h"
#include "platform/LegacySaveValues.h"

namespace {

void Import(engine::Json& current, const char* modelKey, const engine::Json& legacy, const char* legacyKey,
            bool absent) {
  const auto value = LegacySaveValues::Read(legacy, legacyKey, LegacySaveValues::Kind::Boolean,
                                            "GeneralFlagsMigration_1_36_0");
  // The field is overwritten in either case: without a readable legacy "_isFirstEntrance",
  // IsFirstEntrance becomes true whatever it held before.
  current[modelKey] = value ? *value : engine::Json(absent);
}

}  // namespace

ModelType GeneralFlagsMigration_1_36_0::DataType() const {
  return ModelType::Of<GeneralFlagsModel>();
}

engine::Json GeneralFlagsMigration_1_36_0::Migrate(engine::Json current, const engine::Json& legacy) {
  Import(current, "HasLeftReview", legacy, "hasLeftReview", false);
  Import(current, "IsFirstEntrance", legacy, "_isFirstEntrance", true);
  Import(current, "AnsweredCloudSaveDialog", legacy, "answeredCloudSaveDialog", false);
  return current;
}
