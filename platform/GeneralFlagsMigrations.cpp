#include "platform/GeneralFlagsMigrations.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/text/Text.h"
#include "platform/GeneralFlagsModel.h"

namespace {

// A boolean, a number (not 0 is true) or the text "true" or "false" in any case.
std::optional<bool> ToBoolean(const engine::Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0.0;
  if (value.is_string()) {
    const std::string text =
        engine::text::ToLowerInvariant(engine::text::TrimAscii(value.get<std::string>()));
    if (text == "true") return true;
    if (text == "false") return false;
  }
  return std::nullopt;
}

void Import(engine::Json& current, const char* modelKey, const engine::Json& legacy, const char* legacyKey,
            bool absent) {
  const engine::Json* value = legacy.is_object() ? engine::json::Find(legacy, legacyKey) : nullptr;
  if (!value) {
    current[modelKey] = absent;
    return;
  }
  if (const auto flag = ToBoolean(*value)) {
    current[modelKey] = *flag;
    return;
  }
  engine::Log::Warning(std::string("[GeneralFlagsMigration_1_36_0] The legacy \"") + legacyKey +
                       "\" is no boolean (" + engine::json::Write(*value) + "); " + modelKey + " stays " +
                       (absent ? "true" : "false") + ".");
  current[modelKey] = absent;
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
