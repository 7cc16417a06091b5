#pragma once

#include <memory>

#include "engine/task/TaskFwd.h"

class ItemCommonVisualData;
struct RewardContainer;

// Shards of one character drawn with the universal shard icon of its rarity and its portrait.
class IDromakShardsVisualProvider {
 public:
  virtual ~IDromakShardsVisualProvider() = default;
  // A DromakShardsVisual when the character is known, else the plain currency record, or none.
  virtual engine::Task<std::shared_ptr<const ItemCommonVisualData>> GetDromakShardsViewData(
      std::shared_ptr<const RewardContainer> rewardData) = 0;
};
