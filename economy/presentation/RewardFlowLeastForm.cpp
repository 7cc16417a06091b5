/*
 * Reduces every kind of show request to a list of reward nodes and logs what would be displayed.
 * The list is flattened, filtered by the node builder and written out as one line. The completed
 * flag is cleared when the list overload starts and set again only if at least one reward was
 * listed.
 */
#include "economy/presentation/RewardFlowLeastForm.h"

#include <set>
#include <string>

#include "economy/rewards/RewardControllerTrace.h"
#include "economy/rewards/RewardNodeBuilder.h"
#include "engine/Enum.h"
#include "engine/Log.h"

namespace {

const std::set<EItemType> RandomWrappers{EItemType::RandomDromak, EItemType::RandomDromakShards};

// Puts a wrapper's children in the wrapper's own place, at any depth: A, RandomDromak{B, C}
// becomes A, B, C. A wrapper without children disappears, and null nodes are dropped.
void ExpandRandomWrappers(const RewardNodeList& nodes, RewardNodeList& into) {
  for (const RewardNodePtr& node : nodes) {
    if (!node) continue;
    if (node->Reward() && RandomWrappers.count(node->Reward()->ItemType))
      ExpandRandomWrappers(node->Children(), into);
    else
      into.push_back(node);
  }
}

}  // namespace

engine::Task<> RewardFlowLeastForm::Show(RewardNodeList nodes) {
  // Cleared first, so both early exits below leave the cycle reported as not completed.
  _hasCompletedShowCycle = false;
  if (nodes.empty()) {
    engine::Log::Warning("RewardFlowPresenter.Show: empty list");
    co_return;
  }
  auto topLevel = std::make_shared<RewardNodeList>();
  ExpandRandomWrappers(nodes, *topLevel);
  const RewardNodeList shown = RewardNodeBuilder(topLevel).ExcludeTypes({EItemType::None}).Build();
  std::string list;
  for (const RewardNodePtr& node : shown) {
    if (!node->Reward()) continue;
    if (!list.empty()) list += ", ";
    // Each entry reads id:type:count.
    list += node->Reward()->Id + ":" + engine::Enum::ToString(node->Reward()->ItemType) + ":" +
            RewardControllerTrace::Count(node->Reward().get());
  }
  if (list.empty()) {
    engine::Log::Warning("RewardFlowPresenter: nothing to display after filtering");
    co_return;
  }
  _hasCompletedShowCycle = true;
  engine::Log::Info("[RewardFlowPresenter] Rewards shown: " + list);
}

engine::Task<> RewardFlowLeastForm::Show(RewardNodePtr rootReward) {
  // A root without a reward of its own is just a holder, so its children are shown. A null root
  // becomes a list with one null node, which the expansion drops, so it ends in the "nothing to
  // display" warning.
  const RewardNodeList nodes =
      rootReward && !rootReward->Reward() ? rootReward->Children() : RewardNodeList{rootReward};
  engine::Task<> show = Show(nodes);
  co_await show;
}

engine::Task<> RewardFlowLeastForm::Show(std::optional<RewardContainerList> rootReward) {
  // Returns before the flag is reset, so an absent list keeps the result of the previous show.
  if (!rootReward) co_return;
  RewardNodeList nodes;
  for (const RewardContainerPtr& reward : *rootReward) nodes.push_back(std::make_shared<RewardNode>(reward));
  engine::Task<> show = Show(nodes);
  co_await show;
}

engine::Task<> RewardFlowLeastForm::Show(RewardContainerPtr rootReward) {
  engine::Task<> show = Show(RewardNodeList{std::make_shared<RewardNode>(rootReward)});
  co_await show;
}
