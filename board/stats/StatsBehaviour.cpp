/*
 * Builds the table of stat value types from the enum's own values, once, and answers look-ups from
 * it, so a new stat type needs no entry in this table.
 */
#include "board/stats/StatsBehaviour.h"

#include <fmt/format.h>

#include "engine/Log.h"

const std::vector<EStatType>& StatsBehaviour::types() {
  static const std::vector<EStatType> all = engine::Enum::GetValues<EStatType>();
  return all;
}

const std::map<EStatType, StatInfoData>& StatsBehaviour::infos() {
  // The table draws on types(), and both statics are initialised once even under concurrent first
  // calls.
  static const std::map<EStatType, StatInfoData> table = [] {
    std::map<EStatType, StatInfoData> built;
    for (EStatType type : types()) built[type] = StatInfoData{StatValueTypeOf(type)};
    return built;
  }();
  return table;
}

std::optional<StatInfoData> StatsBehaviour::Get(EStatType type) {
  const auto& table = infos();
  const auto found = table.find(type);
  if (found != table.end()) return found->second;
  engine::Log::Error(fmt::format("Can't find StatInfo for stat '{0}'!", engine::Enum::ToString(type)));
  return std::nullopt;
}
