#pragma once

#include <map>
#include <memory>
#include <set>

#include "economy/rewards/RewardNode.h"

// The flat, merged and ordered display list of a granted reward tree. Made per use and configured through
// chained option calls; a terminal call builds a new list.
class RewardNodeBuilder {
 public:
  using TypeSet = std::set<EItemType>;
  using SortWeights = std::map<EItemType, int>;

  // Order keys, higher first; types not listed weigh 0.
  static const SortWeights DefaultSortWeights;
  // Types merged into one entry each.
  static const TypeSet DefaultSummable;

  explicit RewardNodeBuilder(RewardNodePtr root);
  // The root is a new empty-reward node holding the list object itself; no list gives a root without
  // children.
  explicit RewardNodeBuilder(std::shared_ptr<RewardNodeList> nodes);

  RewardNodeBuilder& Flatten();
  RewardNodeBuilder& NoAggregation();
  RewardNodeBuilder& ExcludeWrappers();
  // Adds to the excluded types; the default exclusions stay.
  RewardNodeBuilder& ExcludeTypes(const TypeSet& types);
  // The builder uses the given set object itself, so later changes to it are seen.
  RewardNodeBuilder& ChangeSumTypes(std::shared_ptr<TypeSet> set);
  // The builder uses the given map object itself.
  RewardNodeBuilder& ChangeSortWeights(std::shared_ptr<SortWeights> map);
  RewardNodeBuilder& DisableSort();

  RewardNodeList Build() const;
  // Whole tree, wrappers dropped, merged and sorted; the options stay set on the builder.
  RewardNodeList CreateForResultWindow();
  // Root first, whole tree, wrappers kept, nothing merged; the options stay set on the builder.
  RewardNodeList CreatePresentationResult();

  // New childless nodes holding the same containers.
  static RewardNodeList CopyNodes(const RewardNodeList& nodes);

 private:
  int WeightOf(const RewardContainerPtr& reward) const;
  void Walk(const RewardNodeList& nodes, RewardNodeList& into) const;

  RewardNodePtr _root;
  bool _flattened = false;
  bool _withWrappers = true;
  bool _aggregate = true;
  bool _needSort = true;
  TypeSet _excludedTypes{EItemType::RandomDromak, EItemType::RandomDromakShards, EItemType::Exp};
  std::shared_ptr<TypeSet> _summableTypes = std::make_shared<TypeSet>(DefaultSummable);
  std::shared_ptr<SortWeights> _sortWeights = std::make_shared<SortWeights>(DefaultSortWeights);
};
