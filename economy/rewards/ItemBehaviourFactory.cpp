/*
 * Chooses, by item type, the one-time behaviour that grants a reward container. The overloads that
 * take ids or lists lead to the two-argument Create, which tests the currency set first and then
 * switches on the type. Behaviours draw their amounts in their constructors, so what a grant will
 * give is fixed once Create returns, but nothing is credited until the caller runs Add. A null
 * result means that there is nothing to run, so callers check each pointer before use.
 */
#include "economy/rewards/ItemBehaviourFactory.h"

#include <fmt/format.h>

#include "characters/IDromakTemplatesProvider.h"
#include "characters/IShardsController.h"
#include "economy/rewards/ItemBehaviours.h"
#include "engine/Enum.h"
#include "engine/Log.h"

// Tested before the switch in Create, so a type listed here is credited through the economy and
// never reaches a case of its own.
const std::set<EItemType> ItemBehaviourFactory::CurrencyTypes = {
    EItemType::RUB,          EItemType::USD,        EItemType::Seeds,      EItemType::BPexp,
    EItemType::CommonShards, EItemType::RareShards, EItemType::EpicShards, EItemType::LegendaryShards,
    EItemType::PvpTickets};

// The lazy handles are stored unresolved; constructing the factory does not ask them for their
// services.
ItemBehaviourFactory::ItemBehaviourFactory(
    std::shared_ptr<ILootboxDataProvider> lootboxDataProvider,
    engine::di::Lazy<IDromakTemplatesProvider> dromakTemplatesProvider,
    engine::di::Lazy<engine::di::Optional<IShardsController>> shardsController,
    engine::di::Lazy<IStarterPackController> starterPackController,
    engine::di::Lazy<IPremiumPackController> premiumPackController,
    std::shared_ptr<IPlayerExperienceController> playerExperienceController,
    std::shared_ptr<IAuthorityController> authorityController)
    : _lootboxDataProvider(std::move(lootboxDataProvider)),
      _dromakTemplatesProvider(std::move(dromakTemplatesProvider)),
      _shardsController(std::move(shardsController)),
      _starterPackController(std::move(starterPackController)),
      _premiumPackController(std::move(premiumPackController)),
      _playerExperienceController(std::move(playerExperienceController)),
      _authorityController(std::move(authorityController)) {}

RewardBehaviourPtr ItemBehaviourFactory::Create(const RewardContainerPtr& rewardData,
                                                const CurrencyOpArgs* args) {
  if (!rewardData) return nullptr;
  const EItemType type = rewardData->ItemType;
  // `args` may be null and is copied by the behaviour, so the caller's context need not outlive
  // this call.
  if (CurrencyTypes.count(type)) return std::make_unique<LegacyCurrencyBehavior>(rewardData, args);
  // Without a context the detail is that of a default CurrencyOpArgs, the same default the
  // currency behaviours fall back to.
  const EMechanicDetail mechanic = args ? args->MechanicDetail : CurrencyOpArgs().MechanicDetail;
  const std::string objectId = args && args->ObjectName ? *args->ObjectName : std::string();
  switch (type) {
    case EItemType::Energy:
      return std::make_unique<EnergyRewardBehavior>(rewardData, args);
    case EItemType::Exp:
      return std::make_unique<ExperienceRewardBehavior>(rewardData, _playerExperienceController);
    case EItemType::Authority:
      return std::make_unique<AuthorityRewardBehavior>(rewardData, _authorityController);
    case EItemType::MinigameHubTickets:
      return std::make_unique<MinigameTicketBehavior>(rewardData, args);
    case EItemType::ConcreteDromak:
      // The provider is resolved here, when a character reward first needs it.
      return std::make_unique<ConcreteDromakRewardBehavior>(rewardData, _dromakTemplatesProvider.Value(),
                                                            mechanic, objectId);
    case EItemType::RandomDromak:
      return std::make_unique<RandomDromakRewardBehavior>(rewardData);
    case EItemType::ConcreteDromakShards:
      // The controller is optional: when it is absent the behaviour is still made, and its Add
      // logs the loss.
      return std::make_unique<ConcreteDromakShardsRewardBehavior>(rewardData, _shardsController.Value(),
                                                                  mechanic, objectId);
    case EItemType::RandomDromakShards:
      return std::make_unique<RandomDromakShardsRewardBehavior>(rewardData, mechanic, objectId);
    case EItemType::Lootbox:
      return std::make_unique<LootboxBehaviour>(rewardData);
    case EItemType::SpecialOffer:
      // Both handles go on unresolved, because only Add reads which offer the payload names.
      return std::make_unique<SpecialOfferRewardBehavior>(rewardData, _starterPackController,
                                                          _premiumPackController);
    case EItemType::Subscription:
      return std::make_unique<SubscriptionRewardBehavour>();
    default:
      engine::Log::Error(fmt::format("Unknown item type: {0}", engine::Enum::ToString(type)));
      return nullptr;
  }
}

// The result matches `ids` by position: for a known, a missing and another known id it holds a
// behaviour, null and a behaviour.
std::vector<RewardBehaviourPtr> ItemBehaviourFactory::Create(const std::vector<std::string>& ids) {
  std::vector<RewardBehaviourPtr> behaviours;
  behaviours.reserve(ids.size());
  for (const std::string& id : ids) behaviours.push_back(Create(id));
  return behaviours;
}

// Passes no context, so a character reward made this way carries the default detail and an empty
// object name.
RewardBehaviourPtr ItemBehaviourFactory::Create(const std::string& id) {
  const RewardContainerPtr reward = _lootboxDataProvider->WithId(id);
  return reward ? Create(reward, nullptr) : nullptr;
}

std::vector<RewardBehaviourPtr> ItemBehaviourFactory::Create(const RewardContainerList& itemData) {
  std::vector<RewardBehaviourPtr> behaviours;
  behaviours.reserve(itemData.size());
  // A container listed twice gets two behaviours, each with its own draw.
  for (const RewardContainerPtr& reward : itemData) behaviours.push_back(Create(reward, nullptr));
  return behaviours;
}
