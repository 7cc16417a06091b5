#include "features/offers/ui/OfferWindowPrefabsConfig.h"

#include <utility>

#include "engine/Exception.h"
#include "engine/json/Json.h"

OfferWindowPrefabsConfig::OfferWindowPrefabsConfig(std::vector<OfferWindowPrefabEntry> prefabs,
                                                   std::string defaultPrefab)
    : engine::Object("OfferWindowPrefabsConfig"),
      _prefabs(std::move(prefabs)),
      _defaultPrefab(std::move(defaultPrefab)) {}

engine::Template OfferWindowPrefabsConfig::GetPrefab(const std::string& id) {
  if (!_indexed) {
    for (const auto& entry : _prefabs) _prefabsByID.emplace(entry.PrefabID, entry.Prefab);
    _indexed = true;
  }
  if (!id.empty()) {
    const auto found = _prefabsByID.find(id);
    if (found != _prefabsByID.end() && !found->second.empty()) {
      engine::Template listed = engine::Templates::Find(found->second);
      if (listed.IsValid()) return listed;
    }
  }
  return _defaultPrefab.empty() ? engine::Template() : engine::Templates::Find(_defaultPrefab);
}

std::shared_ptr<engine::Object> OfferWindowPrefabsConfig::Read(const engine::Json& content) {
  if (!content.is_object()) throw engine::InvalidData("the offer window templates are an object");
  std::vector<OfferWindowPrefabEntry> prefabs;
  if (const auto* list = engine::json::Find(content, "prefabs")) {
    if (!list->is_array()) throw engine::InvalidData("the offer window \"prefabs\" are a list");
    for (const auto& entry : *list) {
      const auto* id = entry.is_object() ? engine::json::Find(entry, "id") : nullptr;
      const auto* prefab = entry.is_object() ? engine::json::Find(entry, "prefab") : nullptr;
      if (!id || !id->is_string() || !prefab || !prefab->is_string())
        throw engine::InvalidData("an offer window template entry has a text \"id\" and \"prefab\"");
      prefabs.push_back({id->get<std::string>(), prefab->get<std::string>()});
    }
  }
  std::string defaultPrefab;
  if (const auto* fallback = engine::json::Find(content, "default")) {
    if (!fallback->is_string()) throw engine::InvalidData("the default offer window template is a text");
    defaultPrefab = fallback->get<std::string>();
  }
  return std::make_shared<OfferWindowPrefabsConfig>(std::move(prefabs), std::move(defaultPrefab));
}
