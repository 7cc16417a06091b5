/*
 * Checks a parsed JSON document piece by piece and copies it into a record, throwing at the first
 * piece of the wrong type.
 */
#include "features/offers/ui/TemplateListRecord.h"

#include "engine/Exception.h"
#include "engine/json/Json.h"

TemplateListRecord TemplateListRecord::Read(const engine::Json& content, const std::string& what) {
  if (!content.is_object()) throw engine::InvalidData("the " + what + " are an object");
  TemplateListRecord record;
  // A missing "prefabs" leaves the list empty; only a value of another type is an error.
  if (const auto* list = engine::json::Find(content, "prefabs")) {
    if (!list->is_array()) throw engine::InvalidData("the " + what + " \"prefabs\" are a list");
    for (const auto& entry : *list) {
      // The empty place is kept, so [null, {...}] gives two entries and positions still match the
      // file.
      if (entry.is_null()) {
        record.prefabs.emplace_back(std::nullopt);
        continue;
      }
      // An entry that is no object leaves both pointers null and fails the check below.
      const auto* id = entry.is_object() ? engine::json::Find(entry, "id") : nullptr;
      const auto* prefab = entry.is_object() ? engine::json::Find(entry, "prefab") : nullptr;
      if (!id || !id->is_string() || !prefab || !prefab->is_string())
        throw engine::InvalidData("an entry of the " + what + " has a text \"id\" and \"prefab\"");
      record.prefabs.emplace_back(Entry{id->get<std::string>(), prefab->get<std::string>()});
    }
  }
  if (const auto* fallback = engine::json::Find(content, "default")) {
    if (!fallback->is_string()) throw engine::InvalidData("the default of the " + what + " is a text");
    record.defaultPrefab = fallback->get<std::string>();
  }
  return record;
}
