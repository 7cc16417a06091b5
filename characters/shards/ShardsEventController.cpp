/*
 * Turns shard records into analytics events. Records arrive in two ways: from the shards
 * controller through its event, once subscribed, and from the Report methods, which build a record
 * and hand it straight to OnShardsAnalytic. Both ways meet there, where the kind picks the event
 * name and the fields become parameters. The shards controller is optional, and without it the
 * drop and fusion reports still go out.
 */
#include "characters/shards/ShardsEventController.h"

#include <array>
#include <utility>

#include "platform/AnalyticsParameters.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

ShardsEventController::ShardsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                             engine::di::Lazy<engine::di::Optional<IShardsController>> shards,
                                             engine::di::Lazy<engine::di::Optional<IDromakTemplatesProvider>> templates,
                                             std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _shards(std::move(shards)),
      _templates(std::move(templates)) {}

// Calls this class's own UnsubscribeFromEvents, so the shards controller keeps no handler to a
// destroyed object. A repeated call does nothing, since the first one clears the pointer.
ShardsEventController::~ShardsEventController() { UnsubscribeFromEvents(); }

const char* ShardsEventController::EventNameOf(EShardsAnalyticEvent kind) {
  // The kind's numeric value is the index here, so the names must stay in the order of the enum's
  // values. A value outside 0 to 8 gives null, and OnShardsAnalytic then sends nothing.
  static constexpr std::array<const char*, 9> kNames = {
      "character_rank_up", "character_tier_upgrade",  "shard_income",
      "shard_spent",       "shard_granted_existing_character", "rank_wall_hit",
      "fuze_shard_spent",  "lootbox_shard_drop",      "lootbox_character_drop"};
  const auto index = static_cast<std::int32_t>(kind);
  return index >= 0 && index < static_cast<std::int32_t>(kNames.size()) ? kNames[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

void ShardsEventController::SubscribeToEvents() {
  // Kept so that the unsubscription reaches the very object that was subscribed to, and so that it
  // lives until then. It is null while shards mode is off.
  _subscribedShards = _shards.Value();
  if (_subscribedShards)
    _subscribedShards->OnShardsAnalytic().Subscribe(this, &ShardsEventController::OnShardsAnalytic);
}

void ShardsEventController::UnsubscribeFromEvents() {
  if (_subscribedShards) _subscribedShards->OnShardsAnalytic().UnsubscribeAll(this);
  _subscribedShards = nullptr;
}

// Sends the same set of parameters for each kind; a field the record didn't set goes out with its
// default value.
void ShardsEventController::OnShardsAnalytic(const ShardsAnalyticDetails& details) {
  const char* eventName = EventNameOf(details.Event);
  if (!eventName) return;
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("UnitId", details.DromakId)
      .AddCustomParameter("UnitRarity", details.Rarity)
      .AddCustomParameter("UnitRank", details.Rank)
      .AddCustomParameter("UnitRankSegment", details.RankSegment)
      .AddCustomParameter("Amount", details.Amount)
      .AddCustomParameter("DromakShards", details.FromDromakShards)
      .AddCustomParameter("UniversalShards", details.FromUniversalShards)
      .AddCustomParameter("MissingShards", details.Missing)
      .AddCustomParameter("MechanicDetail", details.MechanicDetail)
      .AddCustomParameter("ObjectName", details.ObjectName);
  AnalyticsEventDispatcher->LogEvent(eventName, parameters.Parameters);
}

// Unlike the lookup in ShardsController, a missing template is not logged here, and the event
// still goes out as Common.
ERarity ShardsEventController::TemplateRarity(std::int32_t dromakId) {
  if (const std::shared_ptr<IDromakTemplatesProvider>& templates = _templates.Value())
    if (const auto info = templates->FindAnyDromakTemplate(dromakId)) return info->Rarity;
  return ERarity::Common;
}

ShardsAnalyticDetails ShardsEventController::Record(EShardsAnalyticEvent kind, std::int32_t dromakId, ERarity rarity,
                                                    std::int32_t amount, EMechanicDetail mechanic,
                                                    std::string objectName) const {
  ShardsAnalyticDetails details;
  details.Event = kind;
  details.DromakId = dromakId;
  details.Rarity = rarity;
  details.Amount = amount;
  details.MechanicDetail = mechanic;
  details.ObjectName = std::move(objectName);
  return details;
}

// Reports only a next step that the player can't pay for.
void ShardsEventController::ReportRankWallHit(std::int32_t dromakId) {
  const std::shared_ptr<IShardsController>& shards = _shards.Value();
  if (!shards) return;
  const ShardsPayment payment = shards->GetUpgradePayment(dromakId);
  if (payment.Missing < 1) return;
  // Amount is the full cost of the step, not the gap. For a cost of 20 with 12 own and 5 universal
  // shards, Amount is 20 and Missing is 3.
  ShardsAnalyticDetails details = Record(EShardsAnalyticEvent::RankWallHit, dromakId, TemplateRarity(dromakId),
                                         payment.Cost, EMechanicDetail::ByPlayer, "ReportRankWallHit");
  details.FromDromakShards = payment.FromDromakShards;
  details.FromUniversalShards = payment.FromUniversalShards;
  details.Missing = payment.Missing;
  OnShardsAnalytic(details);
}

// The amount is set twice, as the total and as the part from own shards, so universal shards show
// as unused.
void ShardsEventController::ReportFuzeShardsSpent(std::int32_t dromakId, std::int32_t amount) {
  ShardsAnalyticDetails details = Record(EShardsAnalyticEvent::FuzeSpent, dromakId, TemplateRarity(dromakId), amount,
                                         EMechanicDetail::ByPlayer, "ReportFuzeShardsSpent");
  details.FromDromakShards = amount;
  OnShardsAnalytic(details);
}

// Only the amount is filled, not the split by source, because a drop is received rather than paid.
void ShardsEventController::ReportLootboxShardDrop(std::int32_t dromakId, std::int32_t amount,
                                                   EMechanicDetail mechanic, const std::string& objectId) {
  OnShardsAnalytic(
      Record(EShardsAnalyticEvent::LootboxShardDrop, dromakId, TemplateRarity(dromakId), amount, mechanic, objectId));
}

// Shares the event of a drop for a known character; the id 0 marks that only the rarity was known,
// so it is passed in rather than looked up.
void ShardsEventController::ReportLootboxRandomShardDrop(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                                                         const std::string& objectId) {
  OnShardsAnalytic(Record(EShardsAnalyticEvent::LootboxShardDrop, 0, rarity, amount, mechanic, objectId));
}

// The amount is 0 because the drop is the character itself, not shards.
void ShardsEventController::ReportLootboxCharacterDrop(std::int32_t dromakId, EMechanicDetail mechanic,
                                                       const std::string& objectId) {
  OnShardsAnalytic(
      Record(EShardsAnalyticEvent::LootboxCharacterDrop, dromakId, TemplateRarity(dromakId), 0, mechanic, objectId));
}
