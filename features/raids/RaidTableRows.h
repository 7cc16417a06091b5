#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRowType.h"
#include "config/IRemoteConfigs.h"
#include "engine/Log.h"
#include "engine/json/Json.h"

namespace raid_tables {

// The rows of a raid table; null when the table is absent. A row the typed read refuses spoils the whole
// list, so then the table is read row by row and each refused row is dropped with a warning naming the
// table and the row.
template <class Row>
std::shared_ptr<const std::vector<Row>> ReadRows(IRemoteConfigs& configs, ERemoteConfigs id, const std::string& tag,
                                                 const std::string& table) {
  try {
    return configs.GetData<std::vector<Row>>(id);
  } catch (const std::exception& error) {
    engine::Log::Warning(tag + table + " could not be read whole, reading it row by row: " + error.what());
  }
  const engine::Json rows = engine::Json::parse(configs.GetRawConfig(id), nullptr, false);
  if (!rows.is_array()) return nullptr;
  auto kept = std::make_shared<std::vector<Row>>();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    try {
      if (auto row = engine::serialization::Deserialize<Row>(rows[i].dump(), ConfigPayloadJsonSettings())) {
        kept->push_back(std::move(*row));
        continue;
      }
    } catch (const std::exception&) {
    }
    engine::Log::Warning(tag + table + " row " + std::to_string(i) + " is unreadable, skipping: " + rows[i].dump());
  }
  return kept;
}

}  // namespace raid_tables
