/*
 * Carries the legacy case list over into the JSON of the case model, leaving the other fields of
 * that JSON as they were.
 */
#include "economy/rewards/CaseMigration_1_36_0.h"

#include "economy/rewards/CaseModel.h"
#include "engine/Log.h"
#include "engine/json/Json.h"

ModelType CaseMigration_1_36_0::DataType() const { return ModelType::Of<CaseModel>(); }

engine::Json CaseMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  const engine::Json* cases = legacyData.is_object() ? engine::json::Find(legacyData, "caseData") : nullptr;
  if (!cases) return data;
  const engine::Json* list = cases->is_object() ? engine::json::Find(*cases, "list") : nullptr;
  if (!list || !list->is_array()) {
    engine::Log::Warning("[CaseMigration_1_36_0] The legacy \"caseData\" has no \"list\" array; no case is imported.");
    return data;
  }
  // The key has to match the CaseData field of CaseModel. The list replaces any list already
  // there, with its entries unchecked.
  data["CaseData"] = *list;
  return data;
}
