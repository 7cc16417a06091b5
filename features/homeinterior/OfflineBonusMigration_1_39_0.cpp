/*
 * Erases a single key when the save is a JSON object and returns any other JSON value as it came.
 */
#include "features/homeinterior/OfflineBonusMigration_1_39_0.h"

#include "engine/json/Json.h"
#include "features/homeinterior/OfflineBonusModel.h"

ModelType OfflineBonusMigration_1_39_0::DataType() const { return ModelType::Of<OfflineBonusModel>(); }

engine::Json OfflineBonusMigration_1_39_0::Migrate(engine::Json data, IJsonStorageDataProvider&) {
  if (data.is_object()) data.erase("LastExitTime");
  return data;
}
