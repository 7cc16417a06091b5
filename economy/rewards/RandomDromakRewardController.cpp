/*
 * Grants random dromaks, or shards of one, of the rarity named in a reward's payload. Both Grant
 * methods read the rarity, filter the available templates, pick at random and return concrete
 * rewards made by ItemRewardFactory. Failures are logged and give nullopt. The two differ in their
 * filters: cards leave out an excluded id and a reserved gift character, while shards go by rarity
 * alone.
 */
#include "economy/rewards/RandomDromakRewardController.h"

#include <fmt/format.h>

#include <string>

#include "board/IHeroController.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/MRandom.h"
#include "core/qa/QaTraceValues.h"
#include "economy/rewards/ItemBehaviours.h"
#include "core/ItemRewardFactory.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "features/offers/IGiftForPurchaseEventDataProvider.h"
#include "features/offers/IGiftForPurchaseEventStorage.h"

RandomDromakRewardController::RandomDromakRewardController(
    engine::di::Lazy<IDromakTemplatesProvider> templates,
    engine::di::Lazy<IGiftForPurchaseEventDataProvider> giftData,
    engine::di::Lazy<IGiftForPurchaseEventStorage> giftStorage,
    engine::di::Lazy<IDromaksStorage> dromaksStorage, std::shared_ptr<IHeroController> heroController)
    : _templates(std::move(templates)),
      _giftData(std::move(giftData)),
      _giftStorage(std::move(giftStorage)),
      _dromaksStorage(std::move(dromaksStorage)),
      _heroController(std::move(heroController)) {}

// Makes a separate pick for each unit of the drawn amount, so a count of 3 may yield the same
// dromak more than once. A pick that fails is skipped, so the list can be shorter than the count,
// or even empty.
std::optional<RewardContainerList> RandomDromakRewardController::Grant(const RewardContainer& rewardData) {
  // Has to come first, as the rarity error below reads the payload's front entry.
  if (!rewardData.Payload || rewardData.Payload->empty()) {
    engine::Log::Error("RewardContainer.Payload is empty — не указана редкость дромака.");
    return std::nullopt;
  }
  const std::optional<ERarity> rarity = RewardAmounts::PayloadRarity(rewardData);
  if (!rarity) {
    engine::Log::Error("Некорректное значение редкости: " + rewardData.Payload->front());
    return std::nullopt;
  }
  const std::int32_t count = RewardAmounts::Draw(rewardData);
  RewardContainerList drawn;
  for (std::int32_t i = 0; i < count; ++i)
    if (const std::optional<DromakCard> card = GenerateRandomDromak(*rarity))
      drawn.push_back(ItemRewardFactory::CreateConcreteDromak(std::to_string(card->ID), 1));
  return drawn;
}

std::optional<DromakCard> RandomDromakRewardController::GenerateRandomDromak(ERarity rarity) {
  const std::shared_ptr<IDromakTemplatesProvider>& templates = _templates.Value();
  const std::shared_ptr<const DromakTemplateList> available = templates->GetAvailableDromaks(false);
  if (!available) {
    engine::Log::Error("GetDromaks() вернул null. Проверь реализацию IDromakTemplatesProvider.");
    return std::nullopt;
  }
  // With nothing blocked this is empty, and an id compared with an empty optional is always
  // unequal, so the filter below then lets every id through.
  const std::optional<std::int32_t> blocked = BlockedCharacter();
  std::vector<std::shared_ptr<const DromakInfoData>> candidates;
  for (const auto& info : *available)
    if (info && info->Rarity == rarity && info->dromakID != ExcludedId && info->dromakID != blocked)
      candidates.push_back(info);
  // The random pick needs at least one candidate, so an empty list ends here.
  if (candidates.empty()) {
    engine::Log::Error(fmt::format("Нет подходящих дромаков для генерации. rarity: {0}, heroLevel: {1}",
                                   engine::Enum::ToString(rarity), _heroController->GetCurrentHeroLevel()));
    return std::nullopt;
  }
  const std::int32_t picked = MRandom::RandomItem(candidates)->dromakID;
  // The card takes its info from this lookup by id, not from the candidate, so a missing template
  // fails the pick.
  const std::shared_ptr<const DromakInfoData> found = templates->FindAnyDromakTemplate(picked);
  if (!found) {
    engine::Log::Error(fmt::format("Шаблон дромака не найден для dromakID = {0}.", picked));
    return std::nullopt;
  }
  DromakCard card;
  card.ID = found->dromakID;
  card.rank = 1;
  card.level = 1;
  card.SetDromakInfo(found);
  return card;
}

// Gives the id of the gift offer's character while it must stay out of random draws: the gift is
// unclaimed and the player lacks the card. With a CharacterId of "42", 42 is held back until the
// reward is claimed or the card is owned. Missing offer data or an id that is no number blocks
// nothing.
std::optional<std::int32_t> RandomDromakRewardController::BlockedCharacter() {
  const std::shared_ptr<const GiftForPurchaseEventData> data = _giftData.Value()->Data();
  if (!data || _giftStorage.Value()->IsRewardClaimed()) return std::nullopt;
  std::int32_t id = 0;
  if (!engine::TryParseInt32(data->CharacterId, engine::CultureInfo::Invariant(), id)) return std::nullopt;
  if (_dromaksStorage.Value()->HasDromakCard(id)) return std::nullopt;
  return id;
}

// Makes one pick and one amount draw, so all the shards go to a single dromak: an amount of 10
// means ten shards of the same one, not ten picks.
std::optional<RewardContainerList> RandomDromakShardsRewardController::Grant(
    const RewardContainer& rewardData) {
  const std::optional<ERarity> rarity = RewardAmounts::PayloadRarity(rewardData);
  if (!rarity) {
    engine::Log::Error("[RandomDromakShardsRewardController] Payload has no rarity: " + rewardData.Id);
    return std::nullopt;
  }
  const std::shared_ptr<const DromakTemplateList> available = _templates.Value()->FriendlyAvailableDromaks();
  std::vector<std::shared_ptr<const DromakInfoData>> candidates;
  // A missing list is treated like an empty one and ends in the same error below.
  if (available)
    for (const auto& info : *available)
      if (info && info->Rarity == *rarity) candidates.push_back(info);
  if (candidates.empty()) {
    engine::Log::Error(fmt::format("[{0}] No dromaks of rarity {1} to grant shards",
                                   "RandomDromakShardsRewardController", engine::Enum::ToString(*rarity)));
    return std::nullopt;
  }
  const std::int32_t picked = MRandom::RandomItem(candidates)->dromakID;
  const std::int32_t amount = RewardAmounts::Draw(rewardData);
  QA_TRACE(QaTraceValues::RandomShards(*rarity, picked, amount, static_cast<std::int32_t>(candidates.size())));
  return RewardContainerList{ItemRewardFactory::CreateConcreteDromakShards(std::to_string(picked), amount)};
}
