#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardBehaviour.h"

class CurrencyOpArgs;

using RewardBehaviourPtr = std::unique_ptr<IRewardBehaviour>;

// Makes the grant behaviour of a reward container by its item type.
class IItemBehaviourFactory {
 public:
  virtual ~IItemBehaviourFactory() = default;
  // The behaviour of the container's item type with the context (absent: none given), or none with an
  // error line for a type that grants nothing.
  virtual RewardBehaviourPtr Create(const RewardContainerPtr& rewardData, const CurrencyOpArgs* args) = 0;
  // The behaviours of the catalogue containers of the ids, in order, without a context.
  virtual std::vector<RewardBehaviourPtr> Create(const std::vector<std::string>& ids) = 0;
  // The behaviour of the catalogue container of the id without a context; none for an id it lacks.
  virtual RewardBehaviourPtr Create(const std::string& id) = 0;
  // The behaviours of the containers, in order, without a context.
  virtual std::vector<RewardBehaviourPtr> Create(const RewardContainerList& itemData) = 0;
};
