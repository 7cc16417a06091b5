/*
 * Writes one info line for each reported lootbox drop and does nothing more with it. The three
 * overrides keep no state and do not depend on each other, so they can be called in any order.
 * Enum values are turned into text first, since they are logged as strings.
 */
#pragma once

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "platform/IShardsEventController.h"

// Least form until ShardsEventController exists. Each drop is written to the log; the shard events go to
// analytics once their event controller is built.
class ShardsEventLog final : public IShardsEventController {
 public:
  void ReportLootboxCharacterDrop(std::int32_t characterId, EMechanicDetail mechanic,
                                  const std::string& objectId) override {
    // The prefix names ShardsEventController, not this class, so search the log for that name.
    engine::Log::Info(fmt::format("[ShardsEventController] LootboxCharacterDrop id={0} detail={1} obj={2}",
                                  characterId, engine::Enum::ToString(mechanic), objectId));
  }
  // One line covers the whole amount: 5 shards for character 7 log id=7 amount=5.
  void ReportLootboxShardDrop(std::int32_t characterId, std::int32_t amount, EMechanicDetail mechanic,
                              const std::string& objectId) override {
    engine::Log::Info(
        fmt::format("[ShardsEventController] LootboxShardDrop id={0} amount={1} detail={2} obj={3}",
                    characterId, amount, engine::Enum::ToString(mechanic), objectId));
  }
  // No character id is passed for this drop, so the line carries the rarity instead.
  void ReportLootboxRandomShardDrop(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                                    const std::string& objectId) override {
    engine::Log::Info(
        fmt::format("[ShardsEventController] LootboxRandomShardDrop rarity={0} amount={1} detail={2} obj={3}",
                    engine::Enum::ToString(rarity), amount, engine::Enum::ToString(mechanic), objectId));
  }
};
