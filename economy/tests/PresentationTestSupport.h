#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/RewardContainer.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "economy/visuals/ItemCommonVisualData.h"
#include "engine/task/Task.h"

namespace PresentationTests {

// Answers the visual set for a reward id (none for any other id), and notes every id it was asked for.
class ScriptedItemVisuals final : public IItemVisualProvider {
 public:
  std::map<std::string, VisualRef> visuals;
  std::vector<std::string> asked;

  VisualRef Find(const RewardRef& reward) {
    if (!reward) return nullptr;
    asked.push_back(reward->Id);
    const auto found = visuals.find(reward->Id);
    return found == visuals.end() ? nullptr : found->second;
  }

  engine::Task<VisualRef> CreateVisual(RewardRef rewardData) override { co_return Find(rewardData); }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef> itemData) override {
    auto list = std::make_shared<std::vector<VisualRef>>();
    for (const RewardRef& reward : itemData) list->push_back(Find(reward));
    co_return list;
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef> itemData) override {
    auto items = std::make_shared<ItemCommonVisualDataList>();
    for (const RewardRef& reward : itemData)
      if (auto common = std::dynamic_pointer_cast<const ItemCommonVisualData>(Find(reward))) items->push_back(common);
    co_return std::make_shared<ItemCommonVisualList>(items);
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef rewardData, VisualKind kind) override {
    VisualRef visual = Find(rewardData);
    co_return visual && kind.Matches(*visual) ? visual : nullptr;
  }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef> rewardData, VisualKind kind) override {
    auto list = std::make_shared<std::vector<VisualRef>>();
    for (const RewardRef& reward : rewardData) {
      VisualRef visual = Find(reward);
      list->push_back(visual && kind.Matches(*visual) ? visual : nullptr);
    }
    co_return list;
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }
};

inline std::shared_ptr<const ItemCommonVisualData> Common(std::string name, EItemType type, std::string amount = "") {
  return std::make_shared<ItemCommonVisualData>(std::move(name), std::move(amount), std::make_shared<IconMap>(), type);
}

}  // namespace PresentationTests
