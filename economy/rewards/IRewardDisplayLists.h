#pragma once

#include <memory>
#include <set>

#include "core/EItemType.h"
#include "economy/rewards/RewardNode.h"

// Builds the flat display lists of reward nodes for features that show rewards before granting them.
class IRewardDisplayLists {
 public:
  virtual ~IRewardDisplayLists() = default;
  // The nodes' tree flattened, without the default-excluded types and `excludedTypes`, the summable
  // currencies merged into one entry each and the result ordered by the default type weights.
  virtual RewardNodeList BuildFlat(std::shared_ptr<RewardNodeList> nodes, const std::set<EItemType>& excludedTypes) const = 0;
  // Granted nodes as a result window lists them: the whole tree without its wrappers, merged and ordered.
  virtual RewardNodeList BuildForResultWindow(std::shared_ptr<RewardNodeList> nodes) const = 0;
};
