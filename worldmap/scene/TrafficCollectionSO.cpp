/*
 * Draws a vehicle reference by weight and builds the collection from JSON. Entries without a valid
 * key stay in the list but are passed over in both the sum and the draw, so an index returned by
 * the draw fits the full list.
 */
#include "worldmap/scene/TrafficCollectionSO.h"

#include "engine/Exception.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"

int TrafficCollectionSO::PickIndex() const {
  if (spawnCollection.empty()) return -1;
  // Summed in 64 bits, because several int weights together can overflow an int.
  long long total = 0;
  for (const WeightedPrefab& entry : spawnCollection)
    if (entry.IsValid()) total += entry.weight;
  if (total <= 0) return -1;
  // Weights summing past the random range are drawn over its top; a single collection never comes near.
  int r = engine::Random::Range(0, total > 0x7fffffff ? 0x7fffffff : static_cast<int>(total));
  // Each entry takes a slice of the range as wide as its weight. Weights 3, 0, 5 total 8; a draw
  // of 4 fails 4 < 3, becomes 1, fails 1 < 0, then passes 1 < 5, giving index 2.
  for (std::size_t i = 0; i < spawnCollection.size(); ++i) {
    const WeightedPrefab& entry = spawnCollection[i];
    if (!entry.IsValid()) continue;
    if (r < entry.weight) return static_cast<int>(i);
    r -= entry.weight;
  }
  // Only negative weights leave the draw unanswered.
  for (std::size_t i = 0; i < spawnCollection.size(); ++i)
    if (spawnCollection[i].IsValid()) return static_cast<int>(i);
  return -1;
}

std::optional<AssetReference> TrafficCollectionSO::GetWeightedReference() const {
  const int index = PickIndex();
  if (index < 0) return std::nullopt;
  return spawnCollection[static_cast<std::size_t>(index)].prefabRef;
}

std::shared_ptr<engine::Object> TrafficCollectionSO::Read(const engine::Json& content) {
  if (!content.is_object()) throw engine::InvalidData("a traffic collection is an object");
  const engine::Json* list = engine::json::Find(content, "spawnCollection");
  if (!list || !list->is_array()) throw engine::InvalidData("a traffic collection has a \"spawnCollection\" list");
  std::string name;
  engine::json::ReadText(content, "name", name);
  auto collection = std::make_shared<TrafficCollectionSO>(std::move(name));
  for (const engine::Json& item : *list) {
    if (!item.is_object()) throw engine::InvalidData("a traffic collection entry is an object");
    WeightedPrefab entry;
    engine::json::ReadText(item, "prefabRef", entry.prefabRef.RuntimeKey);
    // A missing or non-integer weight is no error: it stays 0 and adds nothing to the total.
    if (const engine::Json* weight = engine::json::Find(item, "weight"); weight && weight->is_number_integer())
      entry.weight = weight->get<int>();
    collection->spawnCollection.push_back(std::move(entry));
  }
  return collection;
}
