/*
 * Looks for the statistics model by its type name and takes the play time from its key and value
 * pairs. Missing parts on the way give null or 0 instead of an error.
 */
#include "backend/profile/MetaProfileStatsReader.h"

#include <string>

#include "engine/json/Convert.h"
#include "engine/json/Json.h"
#include "engine/text/Text.h"

bool MetaProfileStatsReader::IsStatsModel(const engine::Json& model) {
  if (!model.is_object()) return false;
  const engine::Json* type = engine::json::Find(model, TypeKey);
  if (!type) return false;
  const std::optional<std::string> text = engine::json::ToText(*type);
  if (!text || text->empty()) return false;
  // Keeps the part before the comma: "UI.PlayerStats.PlayerStatsModel, Abc" matches. Without a
  // comma, find gives npos and substr keeps the whole text.
  const std::string name = text->substr(0, text->find(TypeSeparator));
  return engine::text::Trim(name) == StatsTypeName;
}

const engine::Json* MetaProfileStatsReader::Find(const engine::Json& models) {
  if (!models.is_array()) return nullptr;
  for (const engine::Json& model : models) {
    // The pointer leads into the caller's array and is valid no longer than that array.
    if (IsStatsModel(model)) return &model;
  }
  return nullptr;
}

const engine::Json* MetaProfileStatsReader::GetArray(const engine::Json* token) {
  if (!token) return nullptr;
  if (token->is_object()) {
    token = engine::json::Find(*token, ValuesKey);
    if (!token) return nullptr;
  }
  return token->is_array() ? token : nullptr;
}

std::int64_t MetaProfileStatsReader::ReadPlayTimeSeconds(const engine::Json* stats) {
  if (!stats || !stats->is_object()) return 0;
  const engine::Json* list = GetArray(engine::json::Find(*stats, "Stats"));
  if (!list) return 0;
  for (const engine::Json& pair : *list) {
    const engine::Json* key = engine::json::Find(pair, StatKeyField);
    // The first pair with the key decides, even when its value is missing.
    if (!key || engine::json::ToText(*key).value_or("") != "TotalTimeInGameSeconds") continue;
    const engine::Json* value = engine::json::Find(pair, StatValueField);
    return value ? engine::json::ToInt64(*value) : 0;
  }
  return 0;
}
