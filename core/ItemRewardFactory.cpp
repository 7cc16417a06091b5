/*
 * Each creator ends in a fresh container made in one of three ways. Make fills in a single draw,
 * no weights and no title, and MakeSingle builds on it for rewards whose payload is just their own
 * id. CreateLootbox hands its arguments straight to the container, and UpdateContainer starts from
 * a copy of an existing one. No state is kept between calls, so they can be made in any order.
 */
#include "core/ItemRewardFactory.h"

#include <utility>

#include "engine/Enum.h"

namespace {

std::shared_ptr<RewardContainer> Make(std::string id, ItemRewardFactory::Payload payload, EItemType itemType,
                                      std::int32_t countMin, std::int32_t countMax, std::string iconId = "") {
  // The literal 1 is the number of draws and the last empty string the title key; the description
  // key is left to the constructor's default.
  return std::make_shared<RewardContainer>(std::move(id), std::move(payload), itemType, std::nullopt,
                                           countMin, countMax, 1, std::move(iconId), "");
}

std::shared_ptr<RewardContainer> MakeSingle(std::string id, EItemType itemType, std::int32_t count) {
  // The id must be copied into the payload before the next line moves it away. For "Epic" and 3
  // the result has the id "Epic", the payload {"Epic"} and the range 3 to 3.
  std::vector<std::string> payload{id};
  return Make(std::move(id), std::move(payload), itemType, count, count);
}

}  // namespace

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateLootbox(
    std::string id, Payload payload, Weights weights, std::int32_t countMin, std::int32_t countMax,
    std::int32_t opensAmount, std::string iconId, std::string localizedTitleKey,
    std::string localizedDescrKey) {
  return std::make_shared<RewardContainer>(
      std::move(id), std::move(payload), EItemType::Lootbox, std::move(weights), countMin, countMax,
      opensAmount, std::move(iconId), std::move(localizedTitleKey), std::move(localizedDescrKey));
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateLootboxSlim(Payload payload,
                                                                      std::string localizedTitleKey) {
  // The id stays empty, so two such boxes cannot be told apart by id. The title is set afterwards
  // because Make takes none.
  auto box = Make("", std::move(payload), EItemType::Lootbox, 1, 1);
  box->LocalizedTitleKey = std::move(localizedTitleKey);
  return box;
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateEmpty() {
  return Make("", std::nullopt, EItemType::None, 0, 0);
}

std::shared_ptr<RewardContainer> ItemRewardFactory::UpdateContainer(const RewardContainer& container,
                                                                    std::int32_t countMin,
                                                                    std::int32_t countMax,
                                                                    std::int32_t opensAmount) {
  auto copy = std::make_shared<RewardContainer>(container);
  // The new numbers replace the old ones, they do not multiply them: a 2 to 4 container updated
  // with 10, 20 and 3 holds 10 to 20 with three draws.
  copy->CountMin = countMin;
  copy->CountMax = countMax;
  copy->OpensAmount = opensAmount;
  return copy;
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateCurrency(EItemType itemType, std::int32_t count) {
  // A fixed amount is a range whose ends meet: 50 becomes 50 to 50.
  return CreateCurrency(itemType, count, count);
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateCurrency(EItemType itemType, std::int32_t countMin,
                                                                   std::int32_t countMax) {
  // The payload is absent, so the reward is told by its item type and id alone.
  return Make(engine::Enum::ToString(itemType), std::nullopt, itemType, countMin, countMax);
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateGoods(std::string id, std::int32_t count) {
  return MakeSingle(std::move(id), EItemType::Goods, count);
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateBuilding(std::string id, EItemType itemType,
                                                                   std::string iconId) {
  return Make(std::move(id), std::nullopt, itemType, 1, 1, std::move(iconId));
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateOffer(ESpecialOfferType offerType,
                                                                std::string itemForBuyId) {
  // MakeSingle does not fit here, since it would repeat the id as the payload.
  return Make(engine::Enum::ToString(offerType), std::vector<std::string>{std::move(itemForBuyId)},
              EItemType::SpecialOffer, 1, 1);
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateConcreteDromak(std::string id, std::int32_t count) {
  return MakeSingle(std::move(id), EItemType::ConcreteDromak, count);
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateRandomDromak(ERarity rarity, std::int32_t count) {
  // Containers of one rarity share an id whatever their count.
  return MakeSingle(engine::Enum::ToString(rarity), EItemType::RandomDromak, count);
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateConcreteDromakShards(std::string id,
                                                                               std::int32_t count) {
  // Id and payload equal those of CreateConcreteDromak for the same id; only the item type tells
  // shards from the whole character.
  return MakeSingle(std::move(id), EItemType::ConcreteDromakShards, count);
}

std::shared_ptr<RewardContainer> ItemRewardFactory::CreateRandomDromakShards(ERarity rarity,
                                                                             std::int32_t count) {
  return MakeSingle(engine::Enum::ToString(rarity), EItemType::RandomDromakShards, count);
}
