#pragma once

#include <cstdint>
#include <string>

#include "core/ERarity.h"
#include "engine/Enum.h"
#include "platform/AnalyticsMechanics.h"

// How a shard cost would be paid now: own shards first, universal shards of the character's rarity
// second, and what neither covers.
struct ShardsPayment {
  std::int32_t Cost = 0;
  std::int32_t FromDromakShards = 0;
  std::int32_t FromUniversalShards = 0;
  std::int32_t Missing = 0;

  friend bool operator==(const ShardsPayment&, const ShardsPayment&) = default;
};

// The shard state of one character for the views. A character not owned yet reads rank 1, segment 0, the
// summon cost as its step, and can-upgrade as can-summon.
struct DromakRankProgress {
  bool IsUnlocked = false;
  std::int32_t Rank = 0;
  std::int32_t RankSegment = 0;
  // 0 without a rank-up table.
  std::int32_t MaxRank = 0;
  std::int32_t DromakShards = 0;
  std::int32_t UniversalShards = 0;
  // 0 at the highest rank.
  std::int32_t StepCost = 0;
  bool IsMaxRank = false;
  bool CanUpgrade = false;

  friend bool operator==(const DromakRankProgress&, const DromakRankProgress&) = default;
};

DROMAK_ENUM(EShardsAnalyticEvent, std::int32_t, RankUp = 0, TierUpgrade = 1, Income = 2, Spent = 3,
            GrantedExistingCharacter = 4, RankWallHit = 5, FuzeSpent = 6, LootboxShardDrop = 7,
            LootboxCharacterDrop = 8)

// One shards analytics record; the fields a record does not name stay 0.
struct ShardsAnalyticDetails {
  EShardsAnalyticEvent Event = EShardsAnalyticEvent::RankUp;
  std::int32_t DromakId = 0;
  ERarity Rarity = ERarity::Common;
  std::int32_t Amount = 0;
  std::int32_t FromDromakShards = 0;
  std::int32_t FromUniversalShards = 0;
  std::int32_t Missing = 0;
  std::int32_t Rank = 0;
  std::int32_t RankSegment = 0;
  EMechanicDetail MechanicDetail{};
  std::string ObjectName;

  friend bool operator==(const ShardsAnalyticDetails&, const ShardsAnalyticDetails&) = default;
};
