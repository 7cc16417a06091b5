#pragma once

#include <cstdint>
#include <string>

#include "core/ERarity.h"
#include "engine/Event.h"
#include "platform/AnalyticsMechanics.h"

// Shards of single characters.
class IShardsController {
 public:
  virtual ~IShardsController() = default;
  // Adds shards of one character; an amount below 1 is logged as an error and ignored.
  virtual void AddDromakShards(std::int32_t id, std::int32_t amount, EMechanicDetail mechanic,
                               const std::string& objectId) = 0;
  // Turns a duplicate card of an owned character into shards of that character.
  virtual void AddShardsForExistingDromak(std::int32_t id, EMechanicDetail mechanic,
                                          const std::string& objectId) = 0;
  // Some owned character can be ranked up with its shards.
  virtual bool HasAnyUpgradeAvailable() const = 0;
  // Some character not owned yet can be summoned from its shards.
  virtual bool HasAnySummonAvailable() const = 0;
  // Raised with the character's id, or the rarity of the universal shards, after each change.
  virtual engine::Event<std::int32_t>& OnDromakShardsChanged() = 0;
  virtual engine::Event<ERarity>& OnUniversalShardsChanged() = 0;
  virtual engine::Event<std::int32_t>& OnDromakSummoned() = 0;
  virtual engine::Event<std::int32_t>& OnRankUpgraded() = 0;
  virtual engine::Event<std::int32_t>& OnRankSegmentUpgraded() = 0;
};
