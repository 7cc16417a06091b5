/*
 * Carries out the grants of single rewards. A constructor reads what it needs from the container,
 * draws the amount where the type has one and keeps its own copy of the context; Add then hands
 * the result to the economy, a controller or a located service. Located services are looked up
 * inside Add, so a missing one is noticed only at the grant: a missing receiver is logged, a
 * missing reporter is passed over. Add has no guard against a second call, which would grant the
 * same amount again.
 */
#include "economy/rewards/ItemBehaviours.h"

#include <fmt/format.h>

#include <limits>
#include <vector>

#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksController.h"
#include "characters/IShardsController.h"
#include "core/MRandom.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "features/offers/IStarterPackController.h"
#include "features/shop/IPremiumPackController.h"
#include "platform/IShardsEventController.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"

namespace {

// The pointer leads into the container's own payload, so it is valid only while the container
// lives. Null stands for both a missing and an empty payload.
const std::string* FirstEntry(const RewardContainer& reward) {
  return reward.Payload && !reward.Payload->empty() ? &reward.Payload->front() : nullptr;
}

}  // namespace

std::int32_t RewardAmounts::Draw(const RewardContainer& reward) {
  // Covers reversed ranges too: 5..5 and 5..3 both give 5, and no random number is used up.
  if (reward.CountMax <= reward.CountMin) return reward.CountMin;
  // Range excludes its upper bound and INT32_MAX + 1 does not exist: the range is drawn one lower, its
  // bottom standing for the top (the full 32-bit range, never configured, loses its top value).
  if (reward.CountMax == std::numeric_limits<std::int32_t>::max()) {
    // CountMin - 1 would overflow here.
    if (reward.CountMin == std::numeric_limits<std::int32_t>::min())
      return MRandom::Range(reward.CountMin, reward.CountMax);
    // For 2147483645..2147483647 this draws from 2147483644 to 2147483646; 2147483644 lies below
    // CountMin and becomes 2147483647, so all three amounts stay equally likely.
    const std::int32_t drawn = MRandom::Range(reward.CountMin - 1, reward.CountMax);
    return drawn < reward.CountMin ? reward.CountMax : drawn;
  }
  // The + 1 makes the top reachable: 2..4 becomes Range(2, 5), which gives 2, 3 or 4. It cannot
  // overflow, since the largest top was handled above.
  return MRandom::Range(reward.CountMin, reward.CountMax + 1);
}

std::optional<std::int32_t> RewardAmounts::PayloadId(const RewardContainer& reward) {
  const std::string* entry = FirstEntry(reward);
  std::int32_t id = 0;
  // The invariant culture keeps the reading of configured ids independent of the device's language
  // settings.
  if (!entry || !engine::TryParseInt32(*entry, engine::CultureInfo::Invariant(), id)) return std::nullopt;
  return id;
}

std::optional<ERarity> RewardAmounts::PayloadRarity(const RewardContainer& reward) {
  const std::string* entry = FirstEntry(reward);
  if (!entry) return std::nullopt;
  return engine::Enum::TryParse<ERarity>(*entry);
}

// The draw reads `*_data`, not `data`, which has been moved from by then; this relies on `_data`
// being declared before `_amount`.
LegacyCurrencyBehavior::LegacyCurrencyBehavior(RewardContainerPtr data, const CurrencyOpArgs* args)
    : _data(std::move(data)), _args(args ? *args : CurrencyOpArgs()), _amount(RewardAmounts::Draw(*_data)) {}

void LegacyCurrencyBehavior::Add() {
  Economy::Add(CurrencyContainer::Currency(Currency(_data->ItemType, _amount)), _args);
}

// Unlike the currency behaviour, a missing context stays missing, and Add passes it on as null.
EnergyRewardBehavior::EnergyRewardBehavior(RewardContainerPtr reward, const CurrencyOpArgs* args)
    : _reward(std::move(reward)),
      _args(args ? std::optional<CurrencyOpArgs>(*args) : std::nullopt),
      _amount(RewardAmounts::Draw(*_reward)) {}

void EnergyRewardBehavior::Add() {
  const std::shared_ptr<IEnergyController> energy = LocatedService<IEnergyController>();
  if (!energy) {
    engine::Log::Error("[EnergyRewardBehavior] No energy controller: " + std::to_string(_amount) +
                       " energy of " + _reward->Id + " was not added");
    return;
  }
  energy->AddEnergy(_amount, _args ? &*_args : nullptr);
}

// Only the drawn amount is kept; the container is not needed after construction.
ExperienceRewardBehavior::ExperienceRewardBehavior(RewardContainerPtr data,
                                                   std::shared_ptr<IPlayerExperienceController> controller)
    : _controller(std::move(controller)), _amount(RewardAmounts::Draw(*data)) {}

void ExperienceRewardBehavior::Add() {
  _controller->AddExperience(_amount);
}

AuthorityRewardBehavior::AuthorityRewardBehavior(RewardContainerPtr reward,
                                                 std::shared_ptr<IAuthorityController> controller)
    : _controller(std::move(controller)), _amount(RewardAmounts::Draw(*reward)) {}

void AuthorityRewardBehavior::Add() {
  _controller->AddAuthority(_amount);
}

MinigameTicketBehavior::MinigameTicketBehavior(RewardContainerPtr data, const CurrencyOpArgs* args)
    : _data(std::move(data)), _args(args ? *args : CurrencyOpArgs()), _amount(RewardAmounts::Draw(*_data)) {}

void MinigameTicketBehavior::Add() {
  if (_data->ItemType != EItemType::MinigameHubTickets)
    engine::Log::Error(fmt::format("Invalid reward container: {0}", _data->Id));
  Economy::Add(CurrencyContainer::Currency(Currency(EItemType::MinigameHubTickets, _amount)), _args);
}

// `_data` is declared first, so the id and the count can be read through it after the move.
ConcreteDromakRewardBehavior::ConcreteDromakRewardBehavior(
    RewardContainerPtr data, std::shared_ptr<IDromakTemplatesProvider> templates, EMechanicDetail mechanic,
    std::string objectId)
    : _data(std::move(data)),
      _templates(std::move(templates)),
      _id(RewardAmounts::PayloadId(*_data)),
      _mechanic(mechanic),
      _objectId(std::move(objectId)),
      _count(RewardAmounts::Draw(*_data)) {
  // Logged at creation; Add then returns without cards or a report.
  if (!_id) engine::Log::Error("[ConcreteDromakRewardBehavior] Payload has no dromak id: " + _data->Id);
}

// A Side, Main, Advanced or Business detail becomes Quest for both the roster and the report. The
// shards behaviours pass their detail on unmapped.
EMechanicDetail ConcreteDromakRewardBehavior::MapMechanic(EMechanicDetail mechanic) {
  switch (mechanic) {
    case EMechanicDetail::Side:
    case EMechanicDetail::Main:
    case EMechanicDetail::Advanced:
    case EMechanicDetail::Business:
      return EMechanicDetail::Quest;
    default:
      return mechanic;
  }
}

void ConcreteDromakRewardBehavior::Add() {
  if (!_id) return;
  std::vector<std::optional<DromakCard>> cards;
  for (std::int32_t i = 0; i < _count; ++i) {
    const std::shared_ptr<const DromakInfoData> found = _templates->FindAnyDromakTemplate(*_id);
    if (!found) {
      engine::Log::Warning("No available dromaks to generate a card!");
      // An empty entry holds the place of the card, so the list still has `_count` entries.
      cards.emplace_back(std::nullopt);
      continue;
    }
    DromakCard card;
    card.ID = found->dromakID;
    // A granted card starts at rank 1 and level 1, whatever the reward.
    card.rank = 1;
    card.level = 1;
    card.SetDromakInfo(found);
    cards.emplace_back(card);
  }
  // Mapped once, so the roster and the report get the same detail.
  const EMechanicDetail mechanic = MapMechanic(_mechanic);
  if (const auto roster = LocatedService<IDromaksController>())
    roster->AddDromakCards(cards, mechanic, _objectId);
  else
    engine::Log::Error("[ConcreteDromakRewardBehavior] No roster: the cards of " + _data->Id +
                       " were not added");
  if (const auto report = LocatedService<IShardsEventController>())
    report->ReportLootboxCharacterDrop(*_id, mechanic, _objectId);
}

// `data` is not moved here, because the id, the amount and the error line all read it and no
// member keeps it.
ConcreteDromakShardsRewardBehavior::ConcreteDromakShardsRewardBehavior(
    RewardContainerPtr data, std::shared_ptr<IShardsController> shards, EMechanicDetail mechanic,
    std::string objectId)
    : _shards(std::move(shards)),
      _id(RewardAmounts::PayloadId(*data)),
      _mechanic(mechanic),
      _objectId(std::move(objectId)),
      _amount(RewardAmounts::Draw(*data)) {
  if (!_id) engine::Log::Error("[ConcreteDromakShardsRewardBehavior] Payload has no dromak id: " + data->Id);
}

void ConcreteDromakShardsRewardBehavior::Add() {
  // A drawn amount of zero or less is neither credited nor reported.
  if (!_id || _amount <= 0) return;
  // Returning here also skips the report, so shards that were not credited are not reported as
  // dropped.
  if (!_shards) {
    engine::Log::Error(fmt::format("[ConcreteDromakShardsRewardBehavior] Character shards are not in use: {0} "
                                   "shards of dromak {1} were not added",
                                   _amount, *_id));
    return;
  }
  _shards->AddDromakShards(*_id, _amount, _mechanic, _objectId);
  if (const auto report = LocatedService<IShardsEventController>())
    report->ReportLootboxShardDrop(*_id, _amount, _mechanic, _objectId);
}

// Draws no amount: Amount() stays empty, and the figure arrives later through ReportGranted.
RandomDromakShardsRewardBehavior::RandomDromakShardsRewardBehavior(RewardContainerPtr data,
                                                                   EMechanicDetail mechanic,
                                                                   std::string objectId)
    : _rarity(RewardAmounts::PayloadRarity(*data)), _mechanic(mechanic), _objectId(std::move(objectId)) {
  if (!_rarity) engine::Log::Error("[RandomDromakShardsRewardBehavior] Payload has no rarity: " + data->Id);
}

// Must follow the grant of the child shards, since it takes their amount; without a rarity, or
// with nothing granted, it stays silent.
void RandomDromakShardsRewardBehavior::ReportGranted(std::int32_t amount) const {
  if (!_rarity || amount <= 0) return;
  if (const auto report = LocatedService<IShardsEventController>())
    report->ReportLootboxRandomShardDrop(*_rarity, amount, _mechanic, _objectId);
}

SpecialOfferRewardBehavior::SpecialOfferRewardBehavior(
    RewardContainerPtr rewardData, engine::di::Lazy<IStarterPackController> starterPackController,
    engine::di::Lazy<IPremiumPackController> premiumPackController)
    : _rewardData(std::move(rewardData)),
      _starterPackController(std::move(starterPackController)),
      _premiumPackController(std::move(premiumPackController)) {}

void SpecialOfferRewardBehavior::Add() {
  const std::string* offer = FirstEntry(*_rewardData);
  // The payload entry must equal the enum member's text exactly, case included.
  if (offer && *offer == engine::Enum::ToString(ESpecialOfferType::StarterPack)) {
    // Only the controller of the named offer is resolved.
    _starterPackController.Value()->Add();
  } else if (offer && *offer == engine::Enum::ToString(ESpecialOfferType::PremiumPack)) {
    _premiumPackController.Value()->Add();
  } else {
    // Reached for a missing payload as well as an unknown name. The text is only logged and
    // nothing is thrown, so the caller carries on.
    engine::Log::Error("ArgumentOutOfRangeException");
  }
}
