/*
 * Rewrites the per-map records of a legacy save as district records under "DistrictsData". The
 * shared Migrate does all the work, and each migration class only supplies its name for the log,
 * its pairs of new and old keys, and the model its result belongs to. All of them read the same
 * legacy object, each picking out its own keys.
 */
#include "worldmap/records/DistrictRecordsMigrations.h"

#include <string>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "worldmap/records/DistrictsBattleModel.h"
#include "worldmap/records/DistrictsCompletedModel.h"
#include "worldmap/records/DistrictsDromakModel.h"
#include "worldmap/records/DistrictsEconomyModel.h"
#include "worldmap/records/DistrictsGoodsModel.h"
#include "worldmap/records/DistrictsStatsModel.h"
#include "worldmap/records/DistrictsTileModel.h"

namespace {

// Shared by Migrate's special case and the stats migration's key list, so the two cannot drift
// apart.
constexpr std::string_view kLapsKey = "LapsCount";

}  // namespace

// For the battle migration, a map "2" holding "battlesData" becomes DistrictsData["2"] holding the
// same value as "BattlesData". The legacy save is only read.
engine::Json DistrictRecordsLegacyMigration::Migrate(engine::Json data, const engine::Json& legacyData) {
  const engine::Json* maps = legacyData.is_object() ? engine::json::Find(legacyData, "mapsSaveData") : nullptr;
  if (!maps || !maps->is_object()) {
    engine::Log::Warning("[" + std::string(_owner) +
                         "] The legacy save has no \"mapsSaveData\" object; the district records stay empty.");
    return data;
  }
  // Anything that is not an object is replaced by an empty one here and below, because keyed
  // entries can only be added to an object.
  if (!data.is_object()) data = engine::Json::object();
  engine::Json& districts = data["DistrictsData"];
  if (!districts.is_object()) districts = engine::Json::object();
  for (const auto& [key, old] : maps->items()) {
    engine::Json record = engine::Json::object();
    for (const auto& [newKey, oldKey] : _keys) {
      // A map entry that is not an object yields no values, yet its district still gets a record.
      const engine::Json* value = old.is_object() ? engine::json::Find(old, std::string(oldKey)) : nullptr;
      // The lap count is always written when the kind lists it: a missing value, a null, the
      // string "3" or the fraction 2.5 all become 0.
      if (newKey == kLapsKey) {
        record[std::string(newKey)] = value && value->is_number_integer() ? *value : engine::Json(0);
      } else if (value && !value->is_null()) {
        // Other values are copied unchanged, whatever their type; a missing or null one leaves the
        // key out of the record.
        record[std::string(newKey)] = *value;
      }
    }
    // Replaces a record already stored under this key as a whole instead of merging it; districts
    // that the legacy save does not name keep theirs.
    districts[key] = std::move(record);
  }
  return data;
}

DistrictsBattleMigration_1_36_0::DistrictsBattleMigration_1_36_0()
    : DistrictRecordsLegacyMigration("DistrictsBattleMigration_1_36_0", {{"BattlesData", "battlesData"}}) {}
ModelType DistrictsBattleMigration_1_36_0::DataType() const {
  return ModelType::Of<DistrictsBattleModel>();
}

DistrictsCompletedMigration_1_36_0::DistrictsCompletedMigration_1_36_0()
    : DistrictRecordsLegacyMigration("DistrictsCompletedMigration_1_36_0",
                                     {{"CompleteQuestData", "completeQuestData"},
                                      {"CompleteAchievementData", "completeAchievementData"}}) {}
ModelType DistrictsCompletedMigration_1_36_0::DataType() const {
  return ModelType::Of<DistrictsCompletedModel>();
}

DistrictsEconomyMigration_1_36_0::DistrictsEconomyMigration_1_36_0()
    : DistrictRecordsLegacyMigration("DistrictsEconomyMigration_1_36_0",
                                     {{"CurrenciesEarned", "currenciesEarned"},
                                      {"CurrenciesSpent", "currenciesSpent"},
                                      {"CollectablesEarned", "collectablesEarned"},
                                      {"CollectablesSpent", "collectablesSpent"}}) {}
ModelType DistrictsEconomyMigration_1_36_0::DataType() const {
  return ModelType::Of<DistrictsEconomyModel>();
}

DistrictsGoodsMigration_1_36_0::DistrictsGoodsMigration_1_36_0()
    : DistrictRecordsLegacyMigration("DistrictsGoodsMigration_1_36_0", {{"GoodsData", "goodsData"}}) {}
ModelType DistrictsGoodsMigration_1_36_0::DataType() const {
  return ModelType::Of<DistrictsGoodsModel>();
}

DistrictsDromakMigration_1_36_0::DistrictsDromakMigration_1_36_0()
    : DistrictRecordsLegacyMigration("DistrictsDromakMigration_1_36_0", {{"DromaksData", "dromaksData"}}) {}
ModelType DistrictsDromakMigration_1_36_0::DataType() const {
  return ModelType::Of<DistrictsDromakModel>();
}

// The lap count keeps its name from the old save, while the other two keys change their first
// letter to upper case.
DistrictsStatsMigration_1_36_0::DistrictsStatsMigration_1_36_0()
    : DistrictRecordsLegacyMigration(
          "DistrictsStatsMigration_1_36_0",
          {{kLapsKey, "LapsCount"}, {"RollsData", "rollsData"}, {"JailEscapeData", "jailEscapeData"}}) {}
ModelType DistrictsStatsMigration_1_36_0::DataType() const {
  return ModelType::Of<DistrictsStatsModel>();
}

DistrictsTileMigration_1_36_0::DistrictsTileMigration_1_36_0()
    : DistrictRecordsLegacyMigration("DistrictsTileMigration_1_36_0", {{"TilesData", "tilesData"}}) {}
ModelType DistrictsTileMigration_1_36_0::DataType() const {
  return ModelType::Of<DistrictsTileModel>();
}
