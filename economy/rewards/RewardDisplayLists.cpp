/*
 * Builds flat reward lists for display by configuring a fresh RewardNodeBuilder on each call, so
 * no settings carry over between calls.
 */
#include "economy/rewards/RewardDisplayLists.h"

#include <utility>

#include "economy/rewards/RewardNodeBuilder.h"

RewardNodeList RewardDisplayLists::BuildFlat(std::shared_ptr<RewardNodeList> nodes,
                                             const std::set<EItemType>& excludedTypes) const {
  RewardNodeBuilder builder(std::move(nodes));
  // Exclusion removes only the matching nodes; flattening still brings in their children.
  builder.Flatten().ExcludeTypes(excludedTypes);
  return builder.Build();
}

RewardNodeList RewardDisplayLists::BuildForResultWindow(std::shared_ptr<RewardNodeList> nodes) const {
  return RewardNodeBuilder(std::move(nodes)).CreateForResultWindow();
}
