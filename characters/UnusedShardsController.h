#pragma once

#include <fmt/format.h>

#include "characters/IShardsController.h"
#include "engine/Log.h"

// Least form until ShardsController exists. Shards are not in use (their marker is unbound), so none can be
// added; a call says what was refused.
class UnusedShardsController final : public IShardsController {
 public:
  void AddDromakShards(std::int32_t id, std::int32_t amount, EMechanicDetail, const std::string&) override {
    if (amount < 1) {
      engine::Log::Error(
          fmt::format("[ShardsController] Invalid shards amount {0} for dromak {1}", amount, id));
      return;
    }
    engine::Log::Error(
        fmt::format("[ShardsController] Character shards are not in use: {0} shards of dromak {1} "
                    "were not added",
                    amount, id));
  }
  void AddShardsForExistingDromak(std::int32_t id, EMechanicDetail, const std::string&) override {
    engine::Log::Error(fmt::format(
        "[ShardsController] Character shards are not in use: the duplicate of dromak {0} gave no shards", id));
  }
  // Without shards nothing can be ranked up or summoned, and no shard event is raised.
  bool HasAnyUpgradeAvailable() const override { return false; }
  bool HasAnySummonAvailable() const override { return false; }
  engine::Event<std::int32_t>& OnDromakShardsChanged() override { return dromakShardsChanged_; }
  engine::Event<ERarity>& OnUniversalShardsChanged() override { return universalShardsChanged_; }
  engine::Event<std::int32_t>& OnDromakSummoned() override { return dromakSummoned_; }
  engine::Event<std::int32_t>& OnRankUpgraded() override { return rankUpgraded_; }
  engine::Event<std::int32_t>& OnRankSegmentUpgraded() override { return rankSegmentUpgraded_; }

 private:
  engine::Event<std::int32_t> dromakShardsChanged_;
  engine::Event<ERarity> universalShardsChanged_;
  engine::Event<std::int32_t> dromakSummoned_;
  engine::Event<std::int32_t> rankUpgraded_;
  engine::Event<std::int32_t> rankSegmentUpgraded_;
};
