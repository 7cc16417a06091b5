#pragma once

#include <optional>

#include "economy/rewards/ILootboxDataProvider.h"

// Draws the characters of a random-character reward.
class IRandomDromakRewardController {
 public:
  virtual ~IRandomDromakRewardController() = default;
  // One concrete-character container of one card per character drawn; no list for a reward without a
  // rarity.
  virtual std::optional<RewardContainerList> Grant(const RewardContainer& rewardData) = 0;
};

// Draws the character of a random-shards reward.
class IRandomDromakShardsRewardController {
 public:
  virtual ~IRandomDromakShardsRewardController() = default;
  // One concrete-shards container of the drawn character and amount; no list when none can be drawn.
  virtual std::optional<RewardContainerList> Grant(const RewardContainer& rewardData) = 0;
};
