/*
 * Copies the integer authority of the legacy save into the new model's JSON and hands the data
 * back unchanged when there is no usable value.
 */
#include "player/AuthorityMigration_1_36_0.h"

#include <utility>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "platform/LegacySaveValues.h"
#include "player/AuthorityModel.h"

namespace {
constexpr const char* kOwner = "AuthorityMigration_1_36_0";
}

ModelType AuthorityMigration_1_36_0::DataType() const {
  return ModelType::Of<AuthorityModel>();
}

engine::Json AuthorityMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  const engine::Json* raw = legacyData.is_object() ? engine::json::Find(legacyData, "authority") : nullptr;
  if (!raw || raw->is_null()) {
    engine::Log::Warning(std::string("[") + kOwner +
                         "] The legacy save has no \"authority\"; the authority stays 0.");
    return data;
  }
  // The number is taken over without a clamp: an imported 5000 stays 5000 until the controller's
  // next write applies the maximum.
  if (auto value = LegacySaveValues::Read(legacyData, "authority", LegacySaveValues::Kind::Integer, kOwner))
    data["Authority"] = std::move(*value);
  return data;
}
