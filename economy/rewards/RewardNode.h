#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "economy/rewards/ILootboxDataProvider.h"

class RewardNode;
using RewardNodePtr = std::shared_ptr<RewardNode>;
using RewardNodeList = std::vector<RewardNodePtr>;

// One granted reward and the nodes it expanded into (a lootbox's contents, the characters a random reward
// drew), in draw order. A holder of several claimed rewards has no reward of its own.
class RewardNode {
 public:
  explicit RewardNode(RewardContainerPtr reward)
      : _reward(std::move(reward)), _children(std::make_shared<RewardNodeList>()) {}
  // The node holds the list object itself; an absent list becomes a new empty one.
  RewardNode(RewardContainerPtr reward, std::shared_ptr<RewardNodeList> children)
      : _reward(std::move(reward)),
        _children(children ? std::move(children) : std::make_shared<RewardNodeList>()) {}
  explicit RewardNode(std::shared_ptr<RewardNodeList> children) : RewardNode(nullptr, std::move(children)) {}

  // Absent only in a holder node.
  const RewardContainerPtr& Reward() const { return _reward; }
  RewardNodeList& Children() const { return *_children; }
  const std::shared_ptr<RewardNodeList>& ChildList() const { return _children; }
  bool IsWrapper() const { return !_children->empty(); }

 private:
  RewardContainerPtr _reward;
  std::shared_ptr<RewardNodeList> _children;
};
