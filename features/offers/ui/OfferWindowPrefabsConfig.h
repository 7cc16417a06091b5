#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

// One listed offer window template: its id and the name of the registered template carrying an
// OfferWindowView.
struct OfferWindowPrefabEntry {
  std::string PrefabID;
  std::string Prefab;
};

// The offer window templates by template id, a content data asset.
class OfferWindowPrefabsConfig final : public engine::Object {
 public:
  OfferWindowPrefabsConfig(std::vector<OfferWindowPrefabEntry> prefabs, std::string defaultPrefab);

  // The listed template of a non-empty id when it is registered, else the default (possibly invalid).
  // Ids are compared exactly; of repeated ids the first entry wins.
  engine::Template GetPrefab(const std::string& id);

  // {"prefabs": [{"id": ..., "prefab": ...}], "default": ...}; throws on any other shape.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);

 private:
  std::vector<OfferWindowPrefabEntry> _prefabs;
  std::string _defaultPrefab;
  std::map<std::string, std::string, std::less<>> _prefabsByID;
  bool _indexed = false;
};
