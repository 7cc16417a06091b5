/*
 * Turns the rows of the Misc table into a map that answers lookups by EMiscType. InitializeConfig
 * has to run first; until then HasValue is false and GetValue logs an error and returns null.
 */
#include "config/MiscInfoDataProvider.h"

#include <vector>

#include <fmt/format.h>

#include "config/ConfigRowType.h"
#include "config/MiscInfoData.h"
#include "engine/Log.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<MiscInfoData>);

void IMiscInfoDataProvider::LogConversionError(EMiscType type, const engine::Value& value,
                                               const std::string& typeName, const std::string& message) {
  engine::Log::Error(fmt::format("Error converting value {0} ({1}) to type {2}, for {3}: {4}",
                                 ConfigValueConversion::Text(value), ConfigValueConversion::TypeName(value),
                                 typeName, engine::Enum::ToString(type), message));
}

// The pointer leads into the map, so it is valid only until InitializeConfig runs again.
const engine::Value* MiscInfoDataProvider::GetValue(EMiscType type) const {
  if (_data) {
    if (const auto found = _data->find(type); found != _data->end()) return &found->second;
  }
  engine::Log::Error(
      fmt::format("Error getting value for: {0}, returning default value.", engine::Enum::ToString(type)));
  return nullptr;
}

bool MiscInfoDataProvider::HasValue(EMiscType type) const {
  return _data && _data->contains(type);
}

void MiscInfoDataProvider::InitializeConfig() {
  const auto table = _remoteConfigs->GetData<std::vector<MiscInfoData>>(ERemoteConfigs::Misc);
  // Done before the null check, so a missing table leaves an empty map and not the rows of an
  // earlier read.
  _data.emplace();
  if (!table) {
    engine::Log::Error("[MiscInfoDataProvider]: Misc config is not available");
    return;
  }
  for (const MiscInfoData& row : *table) {
    EMiscType type{};
    // When a name occurs twice, the last row wins. An unknown name costs only its own row.
    if (engine::Enum::TryParse(row.Name, type, false))
      (*_data)[type] = row.Value;
    else
      engine::Log::Warning("Error parse name: " + row.Name + " to EMiscType");
  }
}
