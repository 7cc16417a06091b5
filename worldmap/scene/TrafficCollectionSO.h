#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

// One vehicle template of a collection with its relative chance.
struct WeightedPrefab {
  AssetReference prefabRef;
  // Declared for authoring; the game loads `prefabRef`.
  engine::Template prefab;
  int weight = 0;

  bool IsValid() const { return prefabRef.RuntimeKeyIsValid(); }
};

// A remote reference to a traffic collection, by its GUID as runtime key.
struct AssetReferenceTrafficCollectionSO : AssetReference {
  AssetReferenceTrafficCollectionSO() = default;
  explicit AssetReferenceTrafficCollectionSO(std::string guid) : AssetReference(std::move(guid)) {}
};

// A weighted list of vehicle templates, a data asset read from {"spawnCollection": [{"prefabRef": key,
// "weight": n}]}.
class TrafficCollectionSO : public engine::Object {
 public:
  explicit TrafficCollectionSO(std::string name = {}) : engine::Object(std::move(name)) {}

  std::vector<WeightedPrefab> spawnCollection;

  // An entry drawn by weight among the valid ones, or -1 when there is none to draw.
  int PickIndex() const;
  std::optional<AssetReference> GetWeightedReference() const;

  // Throws on content that is no such list.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);
};
