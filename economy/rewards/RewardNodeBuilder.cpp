/*
 * Turns a tree of reward nodes into a list for display. The chained setters only record options;
 * Build then gathers the nodes, filters them, merges amounts of summable types and sorts by
 * weight. Without aggregation it returns the original nodes straight after filtering, while with
 * it the result is new nodes without children. The source lists are not reordered.
 */
#include "economy/rewards/RewardNodeBuilder.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "core/ItemRewardFactory.h"

// A higher weight comes earlier, and a type not listed weighs 0: Seeds (7) precede USD (4), and
// both precede unlisted types.
const RewardNodeBuilder::SortWeights RewardNodeBuilder::DefaultSortWeights = {
    {EItemType::Lootbox, 9},
    {EItemType::RUB, 8},
    {EItemType::Seeds, 7},
    {EItemType::Energy, 6},
    {EItemType::PvpTickets, 5},
    {EItemType::USD, 4},
    {EItemType::MinigameHubTickets, 3},
    {EItemType::RandomDromak, 2},
    {EItemType::ConcreteDromak, 1}};

// Lootboxes and characters are not in the set, so under it each of them stays a separate entry.
const RewardNodeBuilder::TypeSet RewardNodeBuilder::DefaultSummable = {EItemType::MinigameHubTickets,
                                                                       EItemType::PvpTickets,
                                                                       EItemType::USD,
                                                                       EItemType::Energy,
                                                                       EItemType::Seeds,
                                                                       EItemType::RUB};

RewardNodeBuilder::RewardNodeBuilder(RewardNodePtr root) : _root(std::move(root)) {}

RewardNodeBuilder::RewardNodeBuilder(std::shared_ptr<RewardNodeList> nodes)
    : _root(std::make_shared<RewardNode>(ItemRewardFactory::CreateEmpty(), std::move(nodes))) {}

RewardNodeBuilder& RewardNodeBuilder::Flatten() {
  _flattened = true;
  return *this;
}

// Also skips the final sort, since Build returns before it.
RewardNodeBuilder& RewardNodeBuilder::NoAggregation() {
  _aggregate = false;
  return *this;
}

// Drops nodes that have children. When flattening, the children themselves are still gathered.
RewardNodeBuilder& RewardNodeBuilder::ExcludeWrappers() {
  _withWrappers = false;
  return *this;
}

// Adds to the types already excluded, so repeated calls accumulate.
RewardNodeBuilder& RewardNodeBuilder::ExcludeTypes(const TypeSet& types) {
  _excludedTypes.insert(types.begin(), types.end());
  return *this;
}

// A null set makes no type summable.
RewardNodeBuilder& RewardNodeBuilder::ChangeSumTypes(std::shared_ptr<TypeSet> set) {
  _summableTypes = std::move(set);
  return *this;
}

// With a null map all rewards weigh 0, and the stable sort leaves their order alone.
RewardNodeBuilder& RewardNodeBuilder::ChangeSortWeights(std::shared_ptr<SortWeights> map) {
  _sortWeights = std::move(map);
  return *this;
}

RewardNodeBuilder& RewardNodeBuilder::DisableSort() {
  _needSort = false;
  return *this;
}

int RewardNodeBuilder::WeightOf(const RewardContainerPtr& reward) const {
  if (!reward || !_sortWeights) return 0;
  const auto found = _sortWeights->find(reward->ItemType);
  return found == _sortWeights->end() ? 0 : found->second;
}

// Depth first, a parent before its children; the children of each node are put in weight order first when
// sorting, while the list handed in keeps its own order.
void RewardNodeBuilder::Walk(const RewardNodeList& nodes, RewardNodeList& into) const {
  for (const RewardNodePtr& node : nodes) {
    if (!node) continue;
    into.push_back(node);
    if (!_needSort) {
      Walk(node->Children(), into);
      continue;
    }
    // Sorts a copy, because Children() refers to the node's own list. The nodes passed in directly
    // keep their order; only the levels below them are sorted here.
    RewardNodeList ordered = node->Children();
    std::stable_sort(ordered.begin(), ordered.end(), [this](const RewardNodePtr& a, const RewardNodePtr& b) {
      return WeightOf(a ? a->Reward() : nullptr) > WeightOf(b ? b->Reward() : nullptr);
    });
    Walk(ordered, into);
  }
}

RewardNodeList RewardNodeBuilder::Build() const {
  // The root goes through the same filters as the rest. A null root is dropped there, which gives
  // an empty result.
  RewardNodeList raw{_root};
  if (_root) {
    if (_flattened)
      Walk(_root->Children(), raw);
    else
      raw.insert(raw.end(), _root->Children().begin(), _root->Children().end());
  }

  RewardNodeList filtered;
  for (const RewardNodePtr& node : raw)
    if (node && node->Reward() && !_excludedTypes.count(node->Reward()->ItemType) &&
        (!node->IsWrapper() || _withWrappers))
      filtered.push_back(node);
  if (!_aggregate) return filtered;

  // Summable containers join the group of their type (groups in order of first appearance); the others
  // keep their order after the groups.
  std::vector<std::pair<EItemType, RewardContainerList>> groups;
  // Holds containers rather than nodes, so the link to children ends here.
  RewardContainerList others;
  for (const RewardNodePtr& node : filtered) {
    const RewardContainerPtr& reward = node->Reward();
    if (!_summableTypes || !_summableTypes->count(reward->ItemType)) {
      others.push_back(reward);
      continue;
    }
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const auto& entry) { return entry.first == reward->ItemType; });
    // The iterator is taken from insert because growing the vector can invalidate the old one.
    if (group == groups.end()) group = groups.insert(groups.end(), {reward->ItemType, {}});
    group->second.push_back(reward);
  }

  RewardNodeList merged;
  merged.reserve(groups.size() + others.size());
  for (const auto& [type, members] : groups) {
    // A lone member keeps its own container, with its id and its count range.
    if (members.size() == 1) {
      merged.push_back(std::make_shared<RewardNode>(members.front()));
      continue;
    }
    // Summed in 64 bits and kept at the largest amount, where 32 bits would wrap around.
    std::int64_t sum = 0;
    for (const RewardContainerPtr& member : members) sum += member->CountMin;
    // Only CountMin is added up. Energy 5 and 10 become one Energy 15, while 2,000,000,000 twice
    // gives 2,147,483,647.
    const auto total = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    merged.push_back(std::make_shared<RewardNode>(ItemRewardFactory::CreateCurrency(type, total)));
  }
  for (const RewardContainerPtr& reward : others) merged.push_back(std::make_shared<RewardNode>(reward));

  // Restores weight order after grouping: Energy 5, Lootbox, Energy 10 merge to Energy 15, Lootbox
  // and end as Lootbox (9), Energy (6).
  if (_needSort)
    std::stable_sort(merged.begin(), merged.end(), [this](const RewardNodePtr& a, const RewardNodePtr& b) {
      return WeightOf(a->Reward()) > WeightOf(b->Reward());
    });
  return merged;
}

// An opened lootbox gives way to its contents, while one without children is not a wrapper and
// stays. The options remain set for later builds.
RewardNodeList RewardNodeBuilder::CreateForResultWindow() {
  _flattened = true;
  _withWrappers = false;
  return Build();
}

// Returns the original nodes, so their children remain reachable; exclusions set earlier still
// apply.
RewardNodeList RewardNodeBuilder::CreatePresentationResult() {
  _aggregate = false;
  _flattened = true;
  return Build();
}

// The copies share the containers but have no children. A null node becomes a node without a
// reward, so positions still match.
RewardNodeList RewardNodeBuilder::CopyNodes(const RewardNodeList& nodes) {
  RewardNodeList copies;
  copies.reserve(nodes.size());
  for (const RewardNodePtr& node : nodes)
    copies.push_back(std::make_shared<RewardNode>(node ? node->Reward() : nullptr));
  return copies;
}
