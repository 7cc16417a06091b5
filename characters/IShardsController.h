#pragma once

#include <cstdint>
#include <string>

#include "characters/shards/ShardsRecords.h"
#include "core/ERarity.h"
#include "engine/Event.h"
#include "platform/AnalyticsMechanics.h"

// Own shards of single characters and universal shards per rarity: summoning a character not owned yet,
// paying its rank steps, exchanging universal shards for own ones. Events are raised synchronously, after
// the storages changed.
class IShardsController {
 public:
  virtual ~IShardsController() = default;
  // Raised with the character's id, or the rarity of the universal shards, after each change.
  virtual engine::Event<std::int32_t>& OnDromakShardsChanged() = 0;
  virtual engine::Event<ERarity>& OnUniversalShardsChanged() = 0;
  virtual engine::Event<std::int32_t>& OnDromakSummoned() = 0;
  virtual engine::Event<std::int32_t>& OnRankSegmentUpgraded() = 0;
  virtual engine::Event<std::int32_t>& OnRankUpgraded() = 0;
  virtual engine::Event<const ShardsAnalyticDetails&>& OnShardsAnalytic() = 0;

  virtual std::int32_t GetDromakShards(std::int32_t id) const = 0;
  // 0 for a rarity without universal shards.
  virtual std::int32_t GetUniversalShards(ERarity rarity) const = 0;
  virtual DromakRankProgress GetRankProgress(std::int32_t id) const = 0;
  virtual std::int32_t GetSummonCost(std::int32_t id) const = 0;
  virtual ShardsPayment GetSummonPayment(std::int32_t id) const = 0;
  virtual bool CanSummonDromak(std::int32_t id) const = 0;
  virtual bool TrySummonDromak(std::int32_t id) = 0;
  // 0 when the character is not owned or at the highest rank.
  virtual std::int32_t GetNextUpgradeCost(std::int32_t id) const = 0;
  virtual ShardsPayment GetUpgradePayment(std::int32_t id) const = 0;
  virtual bool CanUpgradeRank(std::int32_t id) const = 0;
  virtual bool TryUpgradeRank(std::int32_t id) = 0;
  // The universal shards that may be turned into own shards of the character; 0 at the highest rank.
  virtual std::int32_t GetMaxExchangeAmount(std::int32_t id) const = 0;
  virtual std::int32_t CalculateExchangeResult(std::int32_t id, std::int32_t universalAmount) const = 0;
  virtual bool TryExchangeUniversalShards(std::int32_t id, std::int32_t universalAmount) = 0;
  // Adds shards of one character; an amount below 1 is logged and ignored. At the highest rank they go to
  // the universal shards of its rarity.
  virtual void AddDromakShards(std::int32_t id, std::int32_t amount, EMechanicDetail mechanic,
                               const std::string& objectId) = 0;
  // Turns a duplicate card of an owned character into shards of that character.
  virtual void AddShardsForExistingDromak(std::int32_t id, EMechanicDetail mechanic,
                                          const std::string& objectId) = 0;
  // An amount below 1 or a rarity without universal shards is logged and ignored.
  virtual void AddUniversalShards(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                                  const std::string& objectId) = 0;
  virtual bool TrySpendDromakShards(std::int32_t id, std::int32_t amount) = 0;
  virtual bool HasUpgradeAvailable(std::int32_t id) const = 0;
  // Some owned character can be ranked up with its shards.
  virtual bool HasAnyUpgradeAvailable() const = 0;
  // Some character not owned yet can be summoned from its shards.
  virtual bool HasAnySummonAvailable() const = 0;
};
