#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/visuals/ICurrencyVisualProvider.h"
#include "economy/visuals/IEventVisualProvider.h"

// Least form until the item visuals land: no currency icon bundle loads, so every amount row is left out.
class NoCurrencyVisualProvider final : public ICurrencyVisualProvider {
 public:
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> GetCurrencyViewData(EItemType type,
                                                                               std::string amount) override;
  engine::Task<VisualRef> GetCurrencyViewData(std::shared_ptr<const RewardContainer> currencyReward) override;
  engine::Task<VisualListRef> GetCurrencyViewData(
      std::vector<std::shared_ptr<const RewardContainer>> currencyItem) override;
};

// Least form until the item visuals land: no event icon is found, so popups show without one.
class NoEventVisualProvider final : public IEventVisualProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetEventSprite(std::string iconId) override;
};
