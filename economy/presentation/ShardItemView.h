#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class DromakShardsVisual;
class ItemFlexView;
class ShardMozaicView;

// A tile of one character's shards: an ordinary tile over the character's shard mosaic.
class ShardItemView : public engine::Component {
 public:
  engine::Ref<ItemFlexView> _flexView;
  engine::Ref<ShardMozaicView> _mozaic;
  engine::Ref<engine::GameObject> _flatIcon;

  // Shows the record in the inner tile (no price, no chance), hides the flat icon and shows the mosaic of
  // the portrait and rarity colour; an absent record is logged and changes nothing.
  void Show(const std::shared_ptr<const DromakShardsVisual>& data);
};
