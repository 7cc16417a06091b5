/*
 * Writes drops, rank walls and fusion spending to the log as text lines and sends nothing to
 * analytics. Each report formats its arguments and logs them at once, so no state is kept between
 * calls. Only the rank wall report consults other services, the shards controller for the payment
 * and the templates for the rarity, and both may be absent.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>

#include "characters/IDromakTemplatesProvider.h"
#include "characters/IShardsController.h"
#include "characters/shards/ShardsRecords.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/di/Deps.h"
#include "platform/IShardsEventController.h"

// Least form until ShardsEventController exists. Each drop and each rank wall hit is written to the log;
// the shard events go to analytics once their event controller is built.
class ShardsEventLog final : public IShardsEventController {
 public:
  // Both are looked up on first use: the shards controller may be unbound (shards mode off).
  using Inject = engine::di::Deps<engine::di::Lazy<engine::di::Optional<IShardsController>>,
                                  engine::di::Lazy<engine::di::Optional<IDromakTemplatesProvider>>>;

  ShardsEventLog(engine::di::Lazy<engine::di::Optional<IShardsController>> shards,
                 engine::di::Lazy<engine::di::Optional<IDromakTemplatesProvider>> templates)
      : _shards(std::move(shards)), _templates(std::move(templates)) {}

  // The lines carry the tag ShardsEventController, not this class's name, so a log search has to
  // use that tag.
  void ReportLootboxCharacterDrop(std::int32_t characterId, EMechanicDetail mechanic,
                                  const std::string& objectId) override {
    engine::Log::Info(fmt::format("[ShardsEventController] LootboxCharacterDrop id={0} detail={1} obj={2}",
                                  characterId, engine::Enum::ToString(mechanic), objectId));
  }
  void ReportLootboxShardDrop(std::int32_t characterId, std::int32_t amount, EMechanicDetail mechanic,
                              const std::string& objectId) override {
    engine::Log::Info(
        fmt::format("[ShardsEventController] LootboxShardDrop id={0} amount={1} detail={2} obj={3}",
                    characterId, amount, engine::Enum::ToString(mechanic), objectId));
  }
  // Has its own label, LootboxRandomShardDrop, and prints the rarity in place of an id, since no
  // character is known.
  void ReportLootboxRandomShardDrop(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                                    const std::string& objectId) override {
    engine::Log::Info(
        fmt::format("[ShardsEventController] LootboxRandomShardDrop rarity={0} amount={1} detail={2} obj={3}",
                    engine::Enum::ToString(rarity), amount, engine::Enum::ToString(mechanic), objectId));
  }
  // The record of a rank wall: the next step's payment, only while it misses shards.
  void ReportRankWallHit(std::int32_t dromakId) override {
    const std::shared_ptr<IShardsController>& shards = _shards.Value();
    // With shards mode off there are no rank steps to pay for, so nothing is logged.
    if (!shards) return;
    const ShardsPayment payment = shards->GetUpgradePayment(dromakId);
    // A step that can be paid is no wall. With a cost of 20, 15 own shards and 5 universal ones,
    // nothing is missing and the method ends here.
    if (payment.Missing < 1) return;
    // Common stays in place when the templates are unbound or don't know the id; the line is still
    // logged.
    ERarity rarity = ERarity::Common;
    if (const std::shared_ptr<IDromakTemplatesProvider>& templates = _templates.Value())
      if (const auto info = templates->FindAnyDromakTemplate(dromakId)) rarity = info->Rarity;
    engine::Log::Info(fmt::format(
        "[ShardsEventController] RankWallHit id={0} rarity={1} amount={2} dromak={3} universal={4} "
        "missing={5} "
        "detail={6} obj=ReportRankWallHit",
        dromakId, engine::Enum::ToString(rarity), payment.Cost, payment.FromDromakShards,
        payment.FromUniversalShards, payment.Missing, engine::Enum::ToString(EMechanicDetail::ByPlayer)));
  }
  // Logs the amount as given, without asking the shards controller, so it works with shards mode
  // off. The object name is fixed because the caller passes none.
  void ReportFuzeShardsSpent(std::int32_t dromakId, std::int32_t amount) override {
    engine::Log::Info(fmt::format("[ShardsEventController] fuze_shard_spent id={0} amount={1} detail={2} obj={3}",
                                  dromakId, amount, engine::Enum::ToString(EMechanicDetail::ByPlayer),
                                  "DromakFuse"));
  }

 private:
  // Holds a lookup, not the controller: Value() gives null when nothing is bound, so its result
  // must be checked before use.
  engine::di::Lazy<engine::di::Optional<IShardsController>> _shards;
  engine::di::Lazy<engine::di::Optional<IDromakTemplatesProvider>> _templates;
};
