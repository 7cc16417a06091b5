#pragma once

#include <string>
#include <vector>

#include "economy/rewards/RewardNode.h"
#include "engine/Event.h"

class CurrencyOpArgs;

// The one door through which the game gives the player anything. A claim grants the reward at once as a
// tree, breadth-first (lootboxes opened, random characters and shards drawn into child nodes), then,
// unless silent, starts its presentation without waiting for it.
class IRewardController {
 public:
  virtual ~IRewardController() = default;
  // Raised with the root container after each single-root claim that granted.
  virtual engine::Event<const RewardContainerPtr&>& RewardReceived() = 0;
  virtual bool IsContainsReward(const std::string& id) = 0;
  // `multipleArgs` (may be null) gives the contexts of every box and random-character expansion in the
  // tree by the position of the drawn content.
  virtual RewardNodePtr Claim(const RewardContainerPtr& rewardData, const CurrencyOpArgs& currencyOpArgs,
                              const std::vector<CurrencyOpArgs>* multipleArgs, bool silent) = 0;
  // One root node per container, in list order; the contexts are indexed like the rewards.
  virtual RewardNodeList Claim(const RewardContainerList& rewardData,
                               const std::vector<CurrencyOpArgs>& currencyOpArgs, bool silent) = 0;
  virtual RewardNodeList Claim(const std::vector<std::string>& rewardData,
                               const std::vector<CurrencyOpArgs>& currencyOpArgs, bool silent) = 0;
  virtual RewardNodePtr Claim(const std::string& rewardId, const CurrencyOpArgs& currencyOpArgs,
                              bool silent) = 0;
};
