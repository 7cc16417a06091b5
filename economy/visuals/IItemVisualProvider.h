#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EItemType.h"
#include "engine/task/Task.h"
#include "ui/items/ItemVisual.h"

class ItemCommonVisualData;
class ItemCommonVisualList;
struct RewardContainer;

// The one place where any reward item becomes its visual record: routes by item type to the specialised
// providers and builds goods records itself. Lists are built one element at a time, in input order, with
// one entry per input (an empty entry where there is no record).
class IItemVisualProvider {
 public:
  using RewardRef = std::shared_ptr<const RewardContainer>;
  using VisualRef = std::shared_ptr<const ItemVisual>;
  using VisualListRef = std::shared_ptr<const std::vector<VisualRef>>;

  // A record kind a caller asks for: a test of the dynamic type and the kind's name for the cast error.
  struct VisualKind {
    bool (*Matches)(const ItemVisual& visual);
    std::string_view FullName;
  };
  template <class TVisual>
  static VisualKind KindOf() {
    return {[](const ItemVisual& visual) { return dynamic_cast<const TVisual*>(&visual) != nullptr; },
            TVisual::kTypeName};
  }

  virtual ~IItemVisualProvider() = default;

  virtual engine::Task<VisualRef> CreateVisual(RewardRef rewardData) = 0;
  // The list must not be null (a vector never is).
  virtual engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef> itemData) = 0;
  // The common records of the list, without missing ones and those of type None.
  virtual engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(
      std::vector<RewardRef> itemData) = 0;
  // The visual when it is of `kind`; a character card asked as a common record is converted; otherwise
  // none with the cast error.
  virtual engine::Task<VisualRef> CreateVisualOfKind(RewardRef rewardData, VisualKind kind) = 0;
  virtual engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef> rewardData, VisualKind kind) = 0;
  // A currency with a ready amount text; none (logged) for a type that is no currency.
  virtual engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType itemType,
                                                                                       std::string amount) = 0;

  // The typed forms over CreateVisualOfKind.
  template <class TVisual>
  engine::Task<std::shared_ptr<const TVisual>> CreateVisual(RewardRef rewardData) {
    engine::Task<VisualRef> made = CreateVisualOfKind(std::move(rewardData), KindOf<TVisual>());
    VisualRef visual = co_await made;
    co_return std::dynamic_pointer_cast<const TVisual>(visual);
  }
  template <class TVisual>
  engine::Task<std::shared_ptr<const std::vector<std::shared_ptr<const TVisual>>>> CreateVisual(
      std::vector<RewardRef> rewardData) {
    engine::Task<VisualListRef> made = CreateVisualOfKind(std::move(rewardData), KindOf<TVisual>());
    VisualListRef visuals = co_await made;
    auto typed = std::make_shared<std::vector<std::shared_ptr<const TVisual>>>();
    typed->reserve(visuals->size());
    for (const VisualRef& visual : *visuals) typed->push_back(std::dynamic_pointer_cast<const TVisual>(visual));
    co_return typed;
  }
};
