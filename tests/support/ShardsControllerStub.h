/*
 * Answers queries with constants and keeps no state besides six public events. No method here
 * raises an event or changes a value, so a test that needs a change to be noticed raises the event
 * field itself; the matching accessor returns that same object. Code that holds such a reference
 * depends on the stub outliving it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "characters/IShardsController.h"

namespace testing_support {

// A shards controller that holds no shards: nothing can be summoned or upgraded, every change is refused
// or dropped, and every event is its own. Fakes override what their test reads.
class ShardsControllerStub : public IShardsController {
 public:
  engine::Event<std::int32_t>& OnDromakShardsChanged() override { return dromakShardsChanged; }
  engine::Event<ERarity>& OnUniversalShardsChanged() override { return universalShardsChanged; }
  engine::Event<std::int32_t>& OnDromakSummoned() override { return dromakSummoned; }
  engine::Event<std::int32_t>& OnRankSegmentUpgraded() override { return rankSegmentUpgraded; }
  engine::Event<std::int32_t>& OnRankUpgraded() override { return rankUpgraded; }
  engine::Event<const ShardsAnalyticDetails&>& OnShardsAnalytic() override { return shardsAnalytic; }
  std::int32_t GetDromakShards(std::int32_t) const override { return 0; }
  std::int32_t GetUniversalShards(ERarity) const override { return 0; }
  DromakRankProgress GetRankProgress(std::int32_t) const override { return {}; }
  // The cost is 10 while the shards held are 0, so a summon is short by the full price, in line
  // with the false of CanSummonDromak.
  std::int32_t GetSummonCost(std::int32_t) const override { return 10; }
  // The first and last values repeat the 10 of GetSummonCost, so a fake that changes one of the
  // two methods has to change the other to keep them in agreement.
  ShardsPayment GetSummonPayment(std::int32_t) const override { return {10, 0, 0, 10}; }
  bool CanSummonDromak(std::int32_t) const override { return false; }
  bool TrySummonDromak(std::int32_t) override { return false; }
  std::int32_t GetNextUpgradeCost(std::int32_t) const override { return 0; }
  ShardsPayment GetUpgradePayment(std::int32_t) const override { return {}; }
  bool CanUpgradeRank(std::int32_t) const override { return false; }
  bool TryUpgradeRank(std::int32_t) override { return false; }
  std::int32_t GetMaxExchangeAmount(std::int32_t) const override { return 0; }
  std::int32_t CalculateExchangeResult(std::int32_t, std::int32_t) const override { return 0; }
  bool TryExchangeUniversalShards(std::int32_t, std::int32_t) override { return false; }
  // The arguments are ignored and no event follows: after adding 5 shards GetDromakShards still
  // returns 0.
  void AddDromakShards(std::int32_t, std::int32_t, EMechanicDetail, const std::string&) override {}
  void AddShardsForExistingDromak(std::int32_t, EMechanicDetail, const std::string&) override {}
  void AddUniversalShards(ERarity, std::int32_t, EMechanicDetail, const std::string&) override {}
  // Refuses whatever the amount, even 0.
  bool TrySpendDromakShards(std::int32_t, std::int32_t) override { return false; }
  bool HasUpgradeAvailable(std::int32_t) const override { return false; }
  bool HasAnyUpgradeAvailable() const override { return false; }
  bool HasAnySummonAvailable() const override { return false; }

  engine::Event<std::int32_t> dromakShardsChanged;
  engine::Event<ERarity> universalShardsChanged;
  engine::Event<std::int32_t> dromakSummoned;
  engine::Event<std::int32_t> rankSegmentUpgraded;
  engine::Event<std::int32_t> rankUpgraded;
  engine::Event<const ShardsAnalyticDetails&> shardsAnalytic;
};

}  // namespace testing_support
