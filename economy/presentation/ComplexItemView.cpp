/*
 * Fills a grid with pooled tiles, either from a lootbox or from a list of records. Each show
 * activates the view, makes sure the pools exist, sets how many tiles of each kind are active and
 * then fills them by index. In a mixed list the sibling index carries the list order, because the
 * two pools know nothing of each other. ItemTransforms reads that same index back, so its result
 * follows the order on screen.
 */
#include "economy/presentation/ComplexItemView.h"

#include <algorithm>

#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/LootboxVisual.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// Safe to repeat: a pool is made once, and a template set after the first show is still picked up
// by the next one. Replacing a template after its pool exists changes nothing.
void ComplexItemView::EnsurePools() {
  if (!_pool && _prefab) _pool = std::make_unique<ObjectPool<ItemFlexView>>(*_prefab, transform());
  if (!_shardPool && _shardPrefab) _shardPool = std::make_unique<ObjectPool<ShardItemView>>(*_shardPrefab, transform());
}

void ComplexItemView::Show(const std::shared_ptr<const LootboxVisual>& box) {
  if (!box) {
    engine::Log::Error("ArgumentNullException(box");
    return;
  }
  gameObject().SetActive(true);
  EnsurePools();
  const std::size_t count = box->items ? box->items->size() : 0;
  if (_pool) _pool->EnsureCount(static_cast<int>(count));
  // Shard tiles left from an earlier list are put away, since a box uses ordinary tiles only.
  if (_shardPool) _shardPool->EnsureCount(0);
  if (!_pool) return;
  for (std::size_t i = 0; i < count; ++i) {
    ItemFlexView* tile = _pool->Active()[i].get();
    if (!tile) continue;
    ItemFlexViewParams params;
    params.Item = (*box->items)[i];
    // A chance list shorter than the contents gives the remaining tiles 0 instead of reading past
    // its end.
    params.DropChance = box->chances && i < box->chances->size() ? (*box->chances)[i] : 0;
    params.ShowDropChance = box->HasDropChances;
    tile->Show(params);
  }
}

void ComplexItemView::Show(const ItemCommonVisualDataListRef& items) {
  if (!items) {
    engine::Log::Error("ArgumentNullException(items");
    return;
  }
  gameObject().SetActive(true);
  EnsurePools();
  // Stays 0 without a shard pool, so shards then count as ordinary tiles. Five records with two
  // shards among them need 3 ordinary and 2 shard tiles.
  std::size_t shards = 0;
  if (_shardPool)
    shards = static_cast<std::size_t>(std::count_if(items->begin(), items->end(), [](const auto& item) {
      return dynamic_cast<const DromakShardsVisual*>(item.get()) != nullptr;
    }));
  if (_pool) _pool->EnsureCount(static_cast<int>(items->size() - shards));
  if (_shardPool) _shardPool->EnsureCount(static_cast<int>(shards));
  std::size_t nextTile = 0;
  std::size_t nextShard = 0;
  // Each kind has its own cursor while i runs over the whole list. For ordinary, shard, ordinary,
  // the tiles taken are ordinary 0, shard 0 and ordinary 1, at sibling indices 0, 1 and 2.
  for (std::size_t i = 0; i < items->size(); ++i) {
    const ItemCommonVisualDataRef& item = (*items)[i];
    auto shard = shards > 0 ? std::dynamic_pointer_cast<const DromakShardsVisual>(item) : nullptr;
    engine::Component* used = nullptr;
    if (shard) {
      ShardItemView* tile = _shardPool->Active()[nextShard++].get();
      if (tile) tile->Show(shard);
      used = tile;
    } else if (_pool) {
      ItemFlexView* tile = _pool->Active()[nextTile++].get();
      if (tile) {
        ItemFlexViewParams params;
        params.Item = item;
        tile->Show(params);
      }
      used = tile;
    }
    if (used) used->transform().SetSiblingIndex(static_cast<int>(i));
  }
}

void ComplexItemView::Hide() {
  if (_pool) _pool->DeactivateAll();
  if (_shardPool) _shardPool->DeactivateAll();
  gameObject().SetActive(false);
}

std::vector<engine::Ref<engine::Transform>> ComplexItemView::ItemTransforms() const {
  std::vector<engine::Ref<engine::Transform>> transforms;
  if (_pool)
    for (const auto& tile : _pool->Active())
      if (tile) transforms.emplace_back(&tile->transform());
  if (_shardPool)
    for (const auto& tile : _shardPool->Active())
      if (tile) transforms.emplace_back(&tile->transform());
  // The pools were read one after the other, so sorting is what restores the interleaved order.
  std::stable_sort(transforms.begin(), transforms.end(), [](const auto& a, const auto& b) {
    return a->GetSiblingIndex() < b->GetSiblingIndex();
  });
  return transforms;
}
