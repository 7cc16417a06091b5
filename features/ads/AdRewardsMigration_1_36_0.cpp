/*
 * Copies the legacy budgets into the new model's JSON, replacing whatever stood under that key.
 */
#include "features/ads/AdRewardsMigration_1_36_0.h"

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "features/ads/AdRewardsModel.h"

ModelType AdRewardsMigration_1_36_0::DataType() const {
  return ModelType::Of<AdRewardsModel>();
}

engine::Json AdRewardsMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  // A legacy save without the key passes silently, while a value of another type, such as a
  // number, is logged and then treated as absent.
  const engine::Json* legacy = legacyData.is_object() ? engine::json::Find(legacyData, "AdPermissions") : nullptr;
  if (legacy && !legacy->is_object()) {
    engine::Log::Warning("[AdRewardsMigration_1_36_0] The legacy \"AdPermissions\" is no object (" +
                         engine::json::Write(*legacy) + "); the budgets start full.");
    legacy = nullptr;
  }
  data["AdPermissions"] = legacy ? *legacy : engine::Json::object();
  return data;
}
