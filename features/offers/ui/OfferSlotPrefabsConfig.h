#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "content/KeyedAssetReference.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"

// The offers' HUD widget templates by icon template id, a content data asset: each entry names the content
// key of a widget template.
class OfferSlotPrefabsConfig final : public engine::Object {
 public:
  // A none entry stands for an absent one.
  OfferSlotPrefabsConfig(std::vector<std::optional<KeyedAssetReference<std::string>>> prefabs,
                         AssetReference defaultPrefab);

  // The listed reference of a non-empty id when its key is valid, else the default. Ids are compared
  // exactly; of repeated ids the first entry wins; absent entries and empty ids are skipped.
  const AssetReference& GetReference(const std::string& id);
  const AssetReference& GetDefaultReference() const { return _defaultPrefab; }

  // {"prefabs": [{"id": ..., "prefab": <content key>}], "default": <content key>}; throws on any other shape.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);

 private:
  std::vector<std::optional<KeyedAssetReference<std::string>>> _prefabs;
  AssetReference _defaultPrefab;
  std::map<std::string, AssetReference, std::less<>> _refsById;
  bool _indexed = false;
};
