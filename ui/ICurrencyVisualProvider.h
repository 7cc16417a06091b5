#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "engine/task/Task.h"

class ItemCommonVisualData;
struct RewardContainer;

// The visuals of currency-like items: the localized currency name and its icons by size.
class ICurrencyVisualProvider {
 public:
  using VisualRef = std::shared_ptr<const ItemCommonVisualData>;
  using VisualListRef = std::shared_ptr<const std::vector<VisualRef>>;

  virtual ~ICurrencyVisualProvider() = default;
  // The container's currency with its upper count as the amount; none for no container or no bundle.
  virtual engine::Task<VisualRef> GetCurrencyViewData(
      std::shared_ptr<const RewardContainer> currencyReward) = 0;
  // The type's currency with the amount text as given; none without a bundle.
  virtual engine::Task<VisualRef> GetCurrencyViewData(EItemType currencyType, std::string amount) = 0;
  // One record per container, in input order (an empty entry where there is none); all start at once.
  virtual engine::Task<VisualListRef> GetCurrencyViewData(
      std::vector<std::shared_ptr<const RewardContainer>> currencyItem) = 0;
};
