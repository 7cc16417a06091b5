#pragma once

#include <memory>
#include <vector>

#include "core/ObjectPool.h"
#include "economy/presentation/IItemTilesView.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/ShardItemView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/items/ItemCommonVisualData.h"

class LootboxVisual;
namespace engine {
class Transform;
}

// A grid of item tiles for a lootbox's contents or a list of records. Tiles come from two pools (ordinary
// and shard tiles) made on the first show under the view's own transform; a show creates tiles only
// beyond the largest count seen so far and keeps every tile for the life of the view.
class ComplexItemView : public engine::Component, public IItemTilesView {
 public:
  engine::Ref<ItemFlexView> _prefab;
  // Optional: without it shards are drawn as ordinary tiles.
  engine::Ref<ShardItemView> _shardPrefab;

  ComplexItemView() = default;
  // A copy keeps the templates, not the pools: its tiles are its own.
  ComplexItemView(const ComplexItemView& other)
      : engine::Component(), _prefab(other._prefab), _shardPrefab(other._shardPrefab) {}

  // One ordinary tile per content with its drop chance (shown when the box has chances); an absent box is
  // logged and the grid keeps what it shows.
  virtual void Show(const std::shared_ptr<const LootboxVisual>& box);
  // The records in list order, shards in shard tiles when there is a shard template, both kinds
  // interleaved among the view's children; an absent list is logged and the grid keeps what it shows.
  virtual void Show(const ItemCommonVisualDataListRef& items);
  virtual void Hide();
  void ShowItems(const ItemCommonVisualDataListRef& items) override { Show(items); }
  void HideItems() override { Hide(); }
  engine::GameObject& TilesObject() override { return gameObject(); }

  // The active tiles of both kinds, by their place among the view's children.
  std::vector<engine::Ref<engine::Transform>> ItemTransforms() const;

 protected:
  void EnsurePools();

  std::unique_ptr<ObjectPool<ItemFlexView>> _pool;
  std::unique_ptr<ObjectPool<ShardItemView>> _shardPool;
};
