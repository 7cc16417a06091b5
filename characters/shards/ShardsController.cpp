/*
 * Prices and books character shards: it reads balances, takes payments for summons and rank steps,
 * and credits income. Both purchases share one path: BuildPayment splits the cost into own and
 * universal shards, a check demands that nothing is missing, TryPay takes the shards, and only
 * then does the roster change. The exchange and the overflow conversion move shards between the
 * two balances outside that path. Change events are raised after the balance concerned has moved,
 * so handlers read the new amount.
 */
#include "characters/shards/ShardsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "characters/DromakRarity.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/Log.h"

namespace {

constexpr const char* kName = "ShardsController";

// Fills the fields these records share; amounts, rank and the split by source keep their defaults
// until the caller sets them.
ShardsAnalyticDetails Record(EShardsAnalyticEvent event, std::int32_t id, ERarity rarity, EMechanicDetail mechanic,
                             std::string objectName) {
  ShardsAnalyticDetails details;
  details.Event = event;
  details.DromakId = id;
  details.Rarity = rarity;
  details.MechanicDetail = mechanic;
  details.ObjectName = std::move(objectName);
  return details;
}

}  // namespace

ShardsController::ShardsController(std::shared_ptr<IDromaksStorage> storage,
                                   std::shared_ptr<ICharacterRankUpProvider> rankUp,
                                   std::shared_ptr<IDromakTemplatesProvider> templates,
                                   std::shared_ptr<IEconomyStorage> economy,
                                   engine::di::Lazy<IDromaksController> dromaksController)
    : _storage(std::move(storage)),
      _rankUp(std::move(rankUp)),
      _templates(std::move(templates)),
      _economy(std::move(economy)),
      _dromaksController(std::move(dromaksController)) {}

// For an unknown id the Common fallback makes balance queries read Common's universal shards, so a
// caller that must not accept such an id has to check the template itself, as TrySummonDromak
// does.
ERarity ShardsController::RarityOf(std::int32_t id) const {
  if (const auto info = _templates->FindAnyDromakTemplate(id)) return info->Rarity;
  engine::Log::Error(fmt::format("[{0}] Dromak template {1} not found", kName, id));
  return ERarity::Common;
}

std::int32_t ShardsController::GetDromakShards(std::int32_t id) const { return _storage->GetDromakShards(id); }

// A rarity without a universal shard type counts as a zero balance, so its characters pay with own
// shards alone.
std::int32_t ShardsController::GetUniversalShards(ERarity rarity) const {
  const EItemType type = UniversalShardTypes::GetUniversalShardType(rarity);
  if (type == EItemType::None) return 0;
  return _economy->GetCurrency(type).amount;
}

// Own shards go first and universal ones fill the gap. With a cost of 10, 7 own shards and 2
// universal ones, the split is 7 and 2 with 1 missing; with 12 own shards it is 10, 0 and 0.
// Nothing is spent here.
ShardsPayment ShardsController::BuildPayment(std::int32_t id, std::int32_t cost) const {
  ShardsPayment payment;
  payment.Cost = cost;
  if (cost < 1) return payment;
  payment.FromDromakShards = std::min(GetDromakShards(id), cost);
  payment.FromUniversalShards =
      std::min(GetUniversalShards(RarityOf(id)), cost - payment.FromDromakShards);
  payment.Missing = cost - payment.FromDromakShards - payment.FromUniversalShards;
  return payment;
}

// The segment doesn't count: entering the highest rank ends the progress. Without rank-up data no
// card is at the highest rank.
bool ShardsController::IsAtMaxRank(const DromakCard& card) const {
  return _rankUp->HasData() && card.rank >= _rankUp->GetMaxRank();
}

DromakRankProgress ShardsController::GetRankProgress(std::int32_t id) const {
  DromakRankProgress progress;
  progress.MaxRank = _rankUp->GetMaxRank();
  progress.DromakShards = GetDromakShards(id);
  progress.UniversalShards = GetUniversalShards(RarityOf(id));
  if (const DromakCard* card = _storage->GetDromakCard(id)) {
    progress.IsUnlocked = true;
    progress.Rank = card->rank;
    progress.RankSegment = card->rankSegment;
    progress.IsMaxRank = IsAtMaxRank(*card);
    progress.StepCost = GetNextUpgradeCost(id);
    progress.CanUpgrade = CanUpgradeRank(id);
  } else {
    // For a character not owned yet the next step is the summon, so StepCost and CanUpgrade
    // describe buying the character; IsUnlocked tells the two cases apart.
    progress.Rank = StartRank;
    progress.StepCost = SummonShardsCost;
    progress.CanUpgrade = CanSummonDromak(id);
  }
  return progress;
}

ShardsPayment ShardsController::GetSummonPayment(std::int32_t id) const { return BuildPayment(id, SummonShardsCost); }

bool ShardsController::CanSummonDromak(std::int32_t id) const {
  return !_storage->HasDromakCard(id) && GetSummonPayment(id).Missing == 0;
}

bool ShardsController::TrySummonDromak(std::int32_t id) {
  if (!CanSummonDromak(id)) return false;
  // Must come before TryPay: CanSummonDromak can pass for an unknown id on Common's balance, and
  // shards would then be spent on a character without a template.
  if (!_templates->FindAnyDromakTemplate(id)) {
    engine::Log::Error(fmt::format("[{0}] Dromak template {1} not found, summon aborted", kName, id));
    return false;
  }
  if (!TryPay(id, SummonShardsCost)) return false;
  DromakCard card;
  card.ID = id;
  card.level = StartLevel;
  card.isEnemy = false;
  _dromaksController.Value()->AddDromakCard(card, EMechanicDetail::ByPlayer, "TrySummonDromak");
  _dromakSummoned.Raise(id);
  return true;
}

// 0 means there is no step to buy: the character isn't owned or is at the highest rank.
std::int32_t ShardsController::GetNextUpgradeCost(std::int32_t id) const {
  const DromakCard* card = _storage->GetDromakCard(id);
  if (!card || IsAtMaxRank(*card)) return 0;
  return _rankUp->GetStepCost(card->rank, card->rankSegment);
}

ShardsPayment ShardsController::GetUpgradePayment(std::int32_t id) const {
  return BuildPayment(id, GetNextUpgradeCost(id));
}

bool ShardsController::CanUpgradeRank(std::int32_t id) const {
  // A cost of 0 leaves nothing missing, so without this check a character with no step to buy
  // would look upgradable.
  if (GetNextUpgradeCost(id) < 1) return false;
  return GetUpgradePayment(id).Missing == 0;
}

bool ShardsController::TryUpgradeRank(std::int32_t id) {
  if (!CanUpgradeRank(id)) return false;
  // Paid before the card changes, because the cost is read from the stored rank and segment.
  if (!TryPay(id, GetNextUpgradeCost(id))) return false;
  const DromakCard* owned = _storage->GetDromakCard(id);
  if (!owned) return false;
  DromakCard card = *owned;
  // Segments run from 0 to SegmentsPerRank inclusive. If that is 4, a card at rank 2 segment 3
  // goes to segment 4, and the step after that takes it to rank 3 segment 0.
  const bool segmentStep = card.rankSegment < _rankUp->SegmentsPerRank();
  if (segmentStep) {
    ++card.rankSegment;
  } else {
    ++card.rank;
    card.rankSegment = 0;
  }
  _storage->AddOrReplaceCard(card);
  ShardsAnalyticDetails details =
      Record(segmentStep ? EShardsAnalyticEvent::TierUpgrade : EShardsAnalyticEvent::RankUp, id, RarityOf(id),
             EMechanicDetail::DromakUpgrade, "TryUpgradeRank");
  details.Rank = card.rank;
  details.RankSegment = card.rankSegment;
  _shardsAnalytic.Raise(details);
  // Raised once the card is stored, so a listener that calls GetRankProgress gets the new rank. A
  // step raises one of the two events, not both.
  if (segmentStep)
    _rankSegmentUpgraded.Raise(id);
  else
    _rankUpgraded.Raise(id);
  return true;
}

// Recomputes the split rather than taking one from the caller, so it pays from the balances as
// they are now. The Spent record carries the whole cost and both parts.
bool ShardsController::TryPay(std::int32_t id, std::int32_t cost) {
  const ShardsPayment payment = BuildPayment(id, cost);
  if (payment.Missing > 0) return false;
  // This spend can refuse, so it goes first: a refusal ends the payment before universal shards
  // are touched.
  if (payment.FromDromakShards > 0 && !_storage->TrySpendDromakShards(id, payment.FromDromakShards)) return false;
  const ERarity rarity = RarityOf(id);
  if (payment.FromUniversalShards > 0)
    SpendUniversalShards(rarity, payment.FromUniversalShards, EMechanicDetail::DromakUpgrade, "TryPay");
  // Raised even when universal shards covered the whole cost.
  _dromakShardsChanged.Raise(id);
  ShardsAnalyticDetails details =
      Record(EShardsAnalyticEvent::Spent, id, rarity, EMechanicDetail::DromakUpgrade, "TryPay");
  details.Amount = cost;
  details.FromDromakShards = payment.FromDromakShards;
  details.FromUniversalShards = payment.FromUniversalShards;
  _shardsAnalytic.Raise(details);
  return true;
}

// Both callers bound the amount by GetUniversalShards, which is 0 for a rarity without a universal
// type, so the error branch is a backstop.
void ShardsController::SpendUniversalShards(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                                            const std::string& objectId) {
  const EItemType type = UniversalShardTypes::GetUniversalShardType(rarity);
  if (type == EItemType::None) {
    engine::Log::Error(fmt::format("[{0}] Rarity {1} has no universal shard", kName, engine::Enum::ToString(rarity)));
    return;
  }
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = objectId;
  info->MechanicName = EMechanicName::DromakUpgrade;
  info->MechanicDetail = mechanic;
  info->UnitRarity = static_cast<std::int32_t>(rarity);
  Economy::Buy(CurrencyContainer::Currency(Currency(type, amount)), info, true);
  _universalShardsChanged.Raise(rarity);
}

// At the highest rank own shards have no further use, so nothing may be exchanged. A character not
// owned yet may still receive shards, towards its summon.
std::int32_t ShardsController::GetMaxExchangeAmount(std::int32_t id) const {
  if (const DromakCard* card = _storage->GetDromakCard(id); card && IsAtMaxRank(*card)) return 0;
  return GetUniversalShards(RarityOf(id)) * UniversalExchangeRate;
}

// A preview that clamps instead of refusing: with 30 universal shards, asking for 50 gives 30 and
// asking for -5 gives 0. TryExchangeUniversalShards rejects both requests.
std::int32_t ShardsController::CalculateExchangeResult(std::int32_t id, std::int32_t universalAmount) const {
  return std::clamp(universalAmount, 0, GetMaxExchangeAmount(id)) * UniversalExchangeRate;
}

bool ShardsController::TryExchangeUniversalShards(std::int32_t id, std::int32_t universalAmount) {
  if (universalAmount < 1 || universalAmount > GetMaxExchangeAmount(id)) return false;
  SpendUniversalShards(RarityOf(id), universalAmount, EMechanicDetail::ByPlayer, "TryExchangeUniversalShards");
  // Credits the storage directly, not through AddDromakShards, so an exchange isn't recorded as
  // income.
  _storage->AddDromakShards(id, universalAmount * UniversalExchangeRate);
  _dromakShardsChanged.Raise(id);
  return true;
}

// Grants own shards, or the same number of universal ones once the character is at the highest
// rank. In that case AddUniversalShards raises the events and the record, and the own balance
// stays as it was.
void ShardsController::AddDromakShards(std::int32_t id, std::int32_t amount, EMechanicDetail mechanic,
                                       const std::string& objectId) {
  if (amount < 1) {
    engine::Log::Error(fmt::format("[{0}] Non-positive shards amount {1} for dromak {2}", kName, amount, id));
    return;
  }
  const ERarity rarity = RarityOf(id);
  if (const DromakCard* card = _storage->GetDromakCard(id); card && IsAtMaxRank(*card)) {
    // A rarity without universal shards would lose the grant: it stays with the character instead.
    if (UniversalShardTypes::GetUniversalShardType(rarity) != EItemType::None) {
      AddUniversalShards(rarity, amount, mechanic, objectId);
      return;
    }
    if (_keptOverflowLogged.insert(id).second)
      engine::Log::Warning(fmt::format("[{0}] Dromak {1} is at the highest rank and its rarity {2} has no universal "
                                       "shard: its shards are kept",
                                       kName, id, engine::Enum::ToString(rarity)));
  }
  _storage->AddDromakShards(id, amount);
  _dromakShardsChanged.Raise(id);
  ShardsAnalyticDetails details = Record(EShardsAnalyticEvent::Income, id, rarity, mechanic, objectId);
  details.Amount = amount;
  details.FromDromakShards = amount;
  _shardsAnalytic.Raise(details);
}

// Raises two records, the income and the grant for an owned character. The second names the
// character even when the shards were credited as universal ones.
void ShardsController::AddShardsForExistingDromak(std::int32_t id, EMechanicDetail mechanic,
                                                  const std::string& objectId) {
  AddDromakShards(id, ShardsPerExistingDromak, mechanic, objectId);
  ShardsAnalyticDetails details =
      Record(EShardsAnalyticEvent::GrantedExistingCharacter, id, RarityOf(id), mechanic, objectId);
  details.Amount = ShardsPerExistingDromak;
  _shardsAnalytic.Raise(details);
}

void ShardsController::AddUniversalShards(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                                          const std::string& objectId) {
  const EItemType type = UniversalShardTypes::GetUniversalShardType(rarity);
  if (type == EItemType::None) {
    engine::Log::Error(fmt::format("[{0}] Rarity {1} has no universal shard", kName, engine::Enum::ToString(rarity)));
    return;
  }
  // A non-positive amount would be booked as a negative income.
  if (amount < 1) {
    engine::Log::Error(fmt::format("[{0}] Non-positive universal shards amount {1} for rarity {2}", kName, amount,
                                   engine::Enum::ToString(rarity)));
    return;
  }
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::DromakUpgrade;
  args.MechanicDetail = mechanic;
  args.ObjectName = objectId;
  Economy::Add(CurrencyContainer::Currency(Currency(type, amount)), args);
  _universalShardsChanged.Raise(rarity);
  // Universal shards belong to a rarity, not a character, hence the id 0.
  ShardsAnalyticDetails details = Record(EShardsAnalyticEvent::Income, 0, rarity, mechanic, objectId);
  details.Amount = amount;
  details.FromUniversalShards = amount;
  _shardsAnalytic.Raise(details);
}

// Takes own shards only, never topping up from universal ones, and raises no analytics record.
bool ShardsController::TrySpendDromakShards(std::int32_t id, std::int32_t amount) {
  if (!_storage->TrySpendDromakShards(id, amount)) return false;
  _dromakShardsChanged.Raise(id);
  return true;
}

// Enemy cards in the roster are skipped, as they are not the player's to upgrade.
bool ShardsController::HasAnyUpgradeAvailable() const {
  for (const DromakCard& card : _storage->DromakCards())
    if (!card.isEnemy && CanUpgradeRank(card.ID)) return true;
  return false;
}

bool ShardsController::HasAnySummonAvailable() const {
  for (const auto& info : *_templates->FriendlyAvailableDromaks())
    if (info && CanSummonDromak(info->dromakID)) return true;
  return false;
}

void ShardsController::Initialize() {
  if (!_storage->ShardsOverflowPending()) return;
  // The pending flag stays set on this path, so a later Initialize can still convert once the
  // table is there.
  if (!_rankUp->HasData()) {
    engine::Log::Error("[ShardsController] Shards overflow conversion skipped: rank up config is missing");
    return;
  }
  ConvertShardsOverflow();
  _storage->SetShardsOverflowPending(false);
}

// Own shards beyond the full need become universal shards of the character's rarity, one for one.
// AddUniversalShards books them as income.
void ShardsController::ConvertShardsOverflow() {
  // Collected first: spending changes the map being walked.
  std::vector<std::pair<std::int32_t, std::int32_t>> excess;
  for (const auto& [id, count] : _storage->DromakShards()) {
    const DromakCard* card = _storage->GetDromakCard(id);
    // An unowned character also needs its summon cost. If the steps from rank 1 to the highest
    // cost 200, it keeps 210, and a balance of 250 gives an excess of 40.
    const std::int32_t needed = card ? _rankUp->GetTotalCostToMaxRank(card->rank, card->rankSegment)
                                     : _rankUp->GetTotalCostToMaxRank(StartRank, 0) + SummonShardsCost;
    if (count - needed > 0) excess.emplace_back(id, count - needed);
  }
  for (const auto& [id, amount] : excess) {
    const ERarity rarity = RarityOf(id);
    // Without a universal shard the excess would be spent and never credited.
    if (UniversalShardTypes::GetUniversalShardType(rarity) == EItemType::None) {
      // The set is shared with AddDromakShards, so a character is warned about once across both
      // places.
      if (_keptOverflowLogged.insert(id).second)
        engine::Log::Warning(fmt::format("[{0}] Dromak {1} keeps its extra shards: rarity {2} has no universal shard",
                                         kName, id, engine::Enum::ToString(rarity)));
      continue;
    }
    // Spent before the credit: if the storage refuses, the character is skipped and no universal
    // shards appear from nothing.
    if (!_storage->TrySpendDromakShards(id, amount)) continue;
    AddUniversalShards(rarity, amount, EMechanicDetail::ShardsOverflow, "ConvertShardsOverflow");
    _dromakShardsChanged.Raise(id);
  }
}
