/*
 * Plays a reward tree through one window as a series of awaited show and hide steps. Every
 * overload ends in the node list one, which brackets the steps between BeginCycle and EndCycle.
 * Lootbox contents go back through that same overload, so nested boxes recurse and the shared
 * depth count keeps the window open until the outermost show ends.
 */
#include "economy/presentation/RewardFlowPresenter.h"

#include <utility>

#include "economy/rewards/RewardNodeBuilder.h"
#include "engine/Log.h"
#include "engine/task/Task.h"

namespace {

// Wrappers give way to their children in place, and a wrapper inside a wrapper is unfolded too.
// Null nodes are dropped here, which lets the later steps dereference the nodes unchecked.
void ExpandRandomWrappers(const RewardNodeList& nodes, RewardNodeList& into) {
  for (const RewardNodePtr& node : nodes) {
    if (!node) continue;
    if (node->Reward() && RewardFlowPresenter::RandomWrappers.count(node->Reward()->ItemType))
      ExpandRandomWrappers(node->Children(), into);
    else
      into.push_back(node);
  }
}

// Expects a node that is not null.
bool IsLootbox(const RewardNodePtr& node) { return node->Reward() && node->Reward()->ItemType == EItemType::Lootbox; }

}  // namespace

const std::set<EItemType> RewardFlowPresenter::RandomWrappers{EItemType::RandomDromak,
                                                              EItemType::RandomDromakShards};

RewardFlowPresenter::RewardFlowPresenter(engine::di::Lazy<IRewardWindow> window) : _window(std::move(window)) {}

bool RewardFlowPresenter::IsPopupOpened() const { return Window().IsOpen(); }

engine::Task<> RewardFlowPresenter::Show(RewardNodeList nodes) {
  // The cycle ends however the steps finish, done or failed; a flow torn down unfinished (the game quitting
  // under it) leaves the window alone.
  BeginCycle();
  try {
    engine::Task<> steps = ShowSteps(std::move(nodes));
    co_await steps;
  } catch (...) {
    EndCycle();
    throw;
  }
  EndCycle();
}

engine::Task<> RewardFlowPresenter::ShowSteps(RewardNodeList nodes) {
  if (nodes.empty()) {
    engine::Log::Warning("RewardFlowPresenter.Show: empty list");
    co_return;
  }
  RewardNodeList topLevel;
  ExpandRandomWrappers(nodes, topLevel);
  // A lone lootbox skips the base window, which would otherwise list the same box just before it
  // is opened.
  if (topLevel.size() == 1 && IsLootbox(topLevel.front())) {
    engine::Task<> open = OpenLootbox(topLevel.front());
    co_await open;
    co_return;
  }
  // Passed as a copy, because the loop below still walks topLevel for its boxes.
  engine::Task<> base = ShowBaseWindow(topLevel);
  co_await base;
  for (const RewardNodePtr& node : topLevel) {
    if (!IsLootbox(node)) continue;
    engine::Task<> open = OpenLootbox(node);
    co_await open;
  }
}

engine::Task<> RewardFlowPresenter::Show(RewardNodePtr rootReward) {
  // A holder without a reward stands for its children. A null root gives a list with one null
  // node, which the expansion removes.
  const RewardNodeList nodes =
      rootReward && !rootReward->Reward() ? rootReward->Children() : RewardNodeList{rootReward};
  engine::Task<> show = Show(nodes);
  co_await show;
}

engine::Task<> RewardFlowPresenter::Show(std::optional<RewardContainerList> rootReward) {
  // No cycle begins for an absent list, so the window and the completed flag stay as they were.
  if (!rootReward) co_return;
  RewardNodeList nodes;
  for (const RewardContainerPtr& reward : *rootReward) nodes.push_back(std::make_shared<RewardNode>(reward));
  engine::Task<> show = Show(std::move(nodes));
  co_await show;
}

engine::Task<> RewardFlowPresenter::Show(RewardContainerPtr rootReward) {
  engine::Task<> show = Show(RewardNodeList{std::make_shared<RewardNode>(std::move(rootReward))});
  co_await show;
}

engine::Task<> RewardFlowPresenter::ShowBaseWindow(RewardNodeList topLevel) {
  // Only the given level is listed: boxes stay single entries, experience and empty holders drop out,
  // summable currencies merge and the entries are sorted by weight.
  const RewardNodeList shown =
      RewardNodeBuilder(std::make_shared<RewardNodeList>(std::move(topLevel))).ExcludeTypes({EItemType::None}).Build();
  RewardContainerList rewards;
  for (const RewardNodePtr& node : shown)
    if (node && node->Reward()) rewards.push_back(node->Reward());
  // Leaves before _openedDuringCurrentShow is set, so a show that displayed nothing does not count
  // as a completed cycle.
  if (rewards.empty()) {
    engine::Log::Warning("RewardFlowPresenter: nothing to display after filtering");
    co_return;
  }
  _openedDuringCurrentShow = true;
  engine::Task<> show = Window().Show(std::move(rewards));
  co_await show;
  engine::Task<> hide = Window().Hide();
  co_await hide;
}

// Shows the closed box alone, hides it, then shows its contents as a nested cycle. For a box
// holding A and another box B, the window gets the outer box, then A and B together, then B alone,
// then whatever B holds. A box without children ends after its own step.
engine::Task<> RewardFlowPresenter::OpenLootbox(RewardNodePtr node) {
  _openedDuringCurrentShow = true;
  engine::Task<> show = Window().Show(RewardContainerList{node->Reward()});
  co_await show;
  engine::Task<> hide = Window().Hide();
  co_await hide;
  if (node->Children().empty()) co_return;
  engine::Task<> contents = Show(node->Children());
  co_await contents;
}

void RewardFlowPresenter::BeginCycle() {
  // The test sees the old depth: the first show finds 0 and resets the state, while a nested or
  // overlapping one finds 1 or more and only adds to the count.
  if (_showDepth++ > 0) return;
  _openedDuringCurrentShow = false;
  _isShowInProgress = true;
  _hasCompletedShowCycle = false;
  Window().Open();
}

void RewardFlowPresenter::EndCycle() {
  // Here the test sees the new depth: going from 2 to 1 returns, and going from 1 to 0 closes the
  // window.
  if (--_showDepth > 0) return;
  _isShowInProgress = false;
  // The flag is shared by all shows in the cycle, so one that displayed something is enough.
  if (_openedDuringCurrentShow) _hasCompletedShowCycle = true;
  Window().Close();
}
