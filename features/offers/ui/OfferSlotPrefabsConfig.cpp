/*
 * Maps an icon template id to the content reference of a HUD widget, falling back to a default.
 * Read builds the config from JSON, and the first GetReference call builds the id index that later
 * calls reuse.
 */
#include "features/offers/ui/OfferSlotPrefabsConfig.h"

#include <utility>

#include "features/offers/ui/TemplateListRecord.h"

OfferSlotPrefabsConfig::OfferSlotPrefabsConfig(std::vector<std::optional<KeyedAssetReference<std::string>>> prefabs,
                                               AssetReference defaultPrefab)
    : engine::Object("OfferSlotPrefabsConfig"), _prefabs(std::move(prefabs)), _defaultPrefab(std::move(defaultPrefab)) {}

// The result refers to the config's own map or default, so it is valid only as long as the config
// lives.
const AssetReference& OfferSlotPrefabsConfig::GetReference(const std::string& id) {
  if (!_indexed) {
    for (const auto& entry : _prefabs)
      if (entry && !entry->Id().empty()) _refsById.emplace(entry->Id(), entry->Reference());
    _indexed = true;
  }
  if (!id.empty()) {
    const auto found = _refsById.find(id);
    // A listed id with an invalid key falls through to the default, as an unknown id does.
    if (found != _refsById.end() && found->second.RuntimeKeyIsValid()) return found->second;
  }
  return _defaultPrefab;
}

std::shared_ptr<engine::Object> OfferSlotPrefabsConfig::Read(const engine::Json& content) {
  TemplateListRecord record = TemplateListRecord::Read(content, "offer widget templates");
  std::vector<std::optional<KeyedAssetReference<std::string>>> prefabs;
  for (auto& entry : record.prefabs) {
    if (entry)
      prefabs.emplace_back(KeyedAssetReference<std::string>(std::move(entry->id), AssetReference(std::move(entry->prefab))));
    else
      prefabs.emplace_back(std::nullopt);
  }
  return std::make_shared<OfferSlotPrefabsConfig>(std::move(prefabs), AssetReference(std::move(record.defaultPrefab)));
}
