#pragma once

#include <memory>
#include <vector>

#include "engine/task/TaskFwd.h"

class ItemCommonVisualData;
class LootboxVisual;
class OfferVisual;
struct RewardContainer;

// The content records of a lootbox record, in its order; none for no record.
std::shared_ptr<const std::vector<std::shared_ptr<const ItemCommonVisualData>>> LootboxItems(
    const std::shared_ptr<const LootboxVisual>& lootbox);

// Lootbox records: the box, the visual of every possible content and their drop chances.
class ILootboxVisualProvider {
 public:
  using VisualRef = std::shared_ptr<const LootboxVisual>;
  using VisualListRef = std::shared_ptr<const std::vector<VisualRef>>;

  virtual ~ILootboxVisualProvider() = default;
  // None (logged) when the container cannot be shown.
  virtual engine::Task<VisualRef> CreateLootboxViewData(std::shared_ptr<const RewardContainer> lootBoxReward) = 0;
  // All started at once; results in input order, an empty entry where there is none.
  virtual engine::Task<VisualListRef> CreateLootboxViewData(
      std::vector<std::shared_ptr<const RewardContainer>> lootBoxItems) = 0;
};

// Special-offer records: the offer, its price as a currency item, its lootbox and its countdown.
class IOfferVisualProvider {
 public:
  virtual ~IOfferVisualProvider() = default;
  // None (logged) when the shop row, its lootbox or the icon bundle is missing.
  virtual engine::Task<std::shared_ptr<const OfferVisual>> GetOfferViewData(
      std::shared_ptr<const RewardContainer> offerData) = 0;
};
