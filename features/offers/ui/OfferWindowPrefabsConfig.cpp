/*
 * Maps an offer window's id to a registered template, falling back to a default. The config stores
 * template names only; GetPrefab resolves them on each call, so a template registered after
 * loading is still found.
 */
#include "features/offers/ui/OfferWindowPrefabsConfig.h"

#include <utility>

#include "features/offers/ui/TemplateListRecord.h"

OfferWindowPrefabsConfig::OfferWindowPrefabsConfig(std::vector<OfferWindowPrefabEntry> prefabs,
                                                   std::string defaultPrefab)
    : engine::Object("OfferWindowPrefabsConfig"),
      _prefabs(std::move(prefabs)),
      _defaultPrefab(std::move(defaultPrefab)) {}

engine::Template OfferWindowPrefabsConfig::GetPrefab(const std::string& id) {
  if (!_indexed) {
    // The first of repeated ids wins even if its template turns out to be missing; a later
    // duplicate is not tried.
    for (const auto& entry : _prefabs) _prefabsByID.emplace(entry.PrefabID, entry.Prefab);
    _indexed = true;
  }
  if (!id.empty()) {
    const auto found = _prefabsByID.find(id);
    if (found != _prefabsByID.end() && !found->second.empty()) {
      engine::Template listed = engine::Templates::Find(found->second);
      // An unregistered name falls through to the default instead of returning an invalid
      // template.
      if (listed.IsValid()) return listed;
    }
  }
  // May still be invalid, when the default is empty or not registered, so callers have to check
  // IsValid.
  return _defaultPrefab.empty() ? engine::Template() : engine::Templates::Find(_defaultPrefab);
}

std::shared_ptr<engine::Object> OfferWindowPrefabsConfig::Read(const engine::Json& content) {
  TemplateListRecord record = TemplateListRecord::Read(content, "offer window templates");
  std::vector<OfferWindowPrefabEntry> prefabs;
  // Absent entries are dropped here, so the stored list can be shorter than the one in the JSON.
  for (auto& entry : record.prefabs)
    if (entry) prefabs.push_back({std::move(entry->id), std::move(entry->prefab)});
  return std::make_shared<OfferWindowPrefabsConfig>(std::move(prefabs), std::move(record.defaultPrefab));
}
