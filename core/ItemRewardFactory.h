#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "core/ERarity.h"
#include "core/RewardContainer.h"
#include "core/ESpecialOfferType.h"

// Reward containers the catalogue does not hold: a fixed amount of a currency, one character, an ad-hoc
// box of several catalogue rewards, display containers of buildings and offers. Every call makes a new
// container; text fields not given are empty, weights are absent and a lootbox opens once.
class ItemRewardFactory {
 public:
  using Payload = std::optional<std::vector<std::string>>;
  using Weights = std::optional<std::vector<std::int32_t>>;

  static std::shared_ptr<RewardContainer> CreateLootbox(std::string id, Payload payload, Weights weights,
                                                        std::int32_t countMin, std::int32_t countMax,
                                                        std::int32_t opensAmount, std::string iconId,
                                                        std::string localizedTitleKey,
                                                        std::string localizedDescrKey);
  // A box without weights: opening it hands out every payload entry once, in order.
  static std::shared_ptr<RewardContainer> CreateLootboxSlim(Payload payload, std::string localizedTitleKey);
  static std::shared_ptr<RewardContainer> CreateEmpty();
  // A copy with another amount range and number of draws, so a feature can scale a reward without
  // touching the catalogue's container; payload, weights, icon and keys are copied.
  static std::shared_ptr<RewardContainer> UpdateContainer(const RewardContainer& container,
                                                          std::int32_t countMin, std::int32_t countMax,
                                                          std::int32_t opensAmount);
  // The id is the item type's name ("RUB").
  static std::shared_ptr<RewardContainer> CreateCurrency(EItemType itemType, std::int32_t count);
  static std::shared_ptr<RewardContainer> CreateCurrency(EItemType itemType, std::int32_t countMin,
                                                         std::int32_t countMax);
  static std::shared_ptr<RewardContainer> CreateGoods(std::string id, std::int32_t count);
  static std::shared_ptr<RewardContainer> CreateBuilding(std::string id, EItemType itemType,
                                                         std::string iconId);
  // The id is the offer type's name, the payload the shop item to buy.
  static std::shared_ptr<RewardContainer> CreateOffer(ESpecialOfferType offerType, std::string itemForBuyId);
  static std::shared_ptr<RewardContainer> CreateConcreteDromak(std::string id, std::int32_t count);
  // The id and the payload entry are the rarity's name ("Epic").
  static std::shared_ptr<RewardContainer> CreateRandomDromak(ERarity rarity, std::int32_t count);
  static std::shared_ptr<RewardContainer> CreateConcreteDromakShards(std::string id, std::int32_t count);
  static std::shared_ptr<RewardContainer> CreateRandomDromakShards(ERarity rarity, std::int32_t count);
};
