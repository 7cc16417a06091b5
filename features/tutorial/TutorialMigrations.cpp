/*
 * Brings tutorial saves up to date in two independent steps that edit the model's JSON directly.
 * The first copies progress from the old single-file save; the second decides from the passed
 * count or the district whether the player is past onboarding and, if so, fills in the history.
 */
#include "features/tutorial/TutorialMigrations.h"

#include "engine/json/Json.h"
#include "features/tutorial/TutorialModel.h"
#include "playerdata/IJsonStorageDataProvider.h"
#include "worldmap/districts/DistrictsModel.h"

ModelType TutorialMigration_1_36_0::DataType() const { return ModelType::Of<TutorialModel>(); }

engine::Json TutorialMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  // Indexing by key needs an object, so anything else is replaced by an empty one.
  if (!data.is_object()) data = engine::Json::object();
  const engine::Json* old = legacyData.is_object() ? engine::json::Find(legacyData, "tutorialData") : nullptr;
  if (!old || old->is_null() || old->empty()) {
    data["CurrentTutorial"] = 0;
    data["CurrentStep"] = 0;
    return data;
  }
  const engine::Json* tutorial = old->is_object() ? engine::json::Find(*old, "currentTutorial") : nullptr;
  const engine::Json* step = old->is_object() ? engine::json::Find(*old, "currentStep") : nullptr;
  // Values are copied as they stand, without a type check. A non-empty old object that lacks a key
  // gives null, not 0: {"currentTutorial": 4} yields CurrentTutorial 4 and CurrentStep null.
  data["CurrentTutorial"] = tutorial ? *tutorial : engine::Json();
  data["CurrentStep"] = step ? *step : engine::Json();
  return data;
}

const std::vector<std::string>& TutorialMigration_1_43_1::AllTutorialIds() {
  static const std::vector<std::string> ids = {
      "BuyFirstKiosk", "ChanceTile",   "BuyGoods",        "ClaimKiosk",   "BuyBusiness", "Granny",   "UpDromak",
      "ClaimKiosk_2",  "UpgradeSales", "OpenQuest",       "MergeMainDromak", "HomeUpgrades", "DromakCases",
      "BossFight",     "NextMap",      "GoodsSell",       "GoToMap",      "DromakClass", "DromakSkill"};
  return ids;
}

ModelType TutorialMigration_1_43_1::DataType() const { return ModelType::Of<TutorialModel>(); }

int TutorialMigration_1_43_1::GetDistrictIndex(IJsonStorageDataProvider& storageDataProvider) {
  // No districts model, a malformed one or a non-integer index all read as 0, the first district,
  // which alone does not make a player onboarded.
  if (!storageDataProvider.ContainsModel<DistrictsModel>()) return 0;
  const auto districts = storageDataProvider.GetJsonDataCopy<DistrictsModel>();
  if (!districts || !districts->is_object()) return 0;
  const engine::Json* index = engine::json::Find(*districts, "DistrictIndex");
  return index && index->is_number_integer() ? index->get<int>() : 0;
}

bool TutorialMigration_1_43_1::IsOnboardedPlayer(const engine::Json& data,
                                                 IJsonStorageDataProvider& storageDataProvider) {
  const engine::Json* passed = data.is_object() ? engine::json::Find(data, "TutorialsPassedCount") : nullptr;
  // With a count of 15 the district is not consulted; with 14 the answer depends on it, and index
  // 1 is enough.
  if (passed && passed->is_number_integer() && passed->get<long long>() >= AllOldTutorialsCount) return true;
  return GetDistrictIndex(storageDataProvider) > 0;
}

engine::Json TutorialMigration_1_43_1::Migrate(engine::Json data, IJsonStorageDataProvider& storageDataProvider) {
  // Tested before the data is normalized, so a player who is not onboarded gets the data back
  // untouched, whatever its shape.
  if (!IsOnboardedPlayer(data, storageDataProvider)) return data;
  if (!data.is_object()) data = engine::Json::object();
  engine::Json* history = engine::json::Find(data, "History");
  if (!history || !history->is_object()) {
    data["History"] = engine::Json::object();
    // Looked up again because the earlier pointer was null or pointed at the value just replaced.
    history = engine::json::Find(data, "History");
  }
  // Ids already present keep their recorded steps, so running this twice changes nothing more.
  for (const std::string& id : AllTutorialIds())
    if (!engine::json::Find(*history, id)) (*history)[id] = engine::Json::array();
  return data;
}
