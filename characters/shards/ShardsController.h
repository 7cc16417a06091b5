#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksController.h"
#include "characters/IDromaksStorage.h"
#include "characters/IShardsController.h"
#include "core/EItemType.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

class IEconomyStorage;

// The rules of shards mode. Own shards live in the roster storage, universal shards are currency balances
// changed only through Economy, step costs come from the rank-up table. Nothing is cached: every call
// reads the storages. At start it turns own shards beyond what the highest rank needs into universal
// shards once, when the roster migration asked for it.
class ShardsController final : public IShardsController, public IInitializable {
 public:
  static constexpr std::int32_t SummonShardsCost = 10;
  static constexpr std::int32_t ShardsPerExistingDromak = 10;
  static constexpr std::int32_t UniversalExchangeRate = 1;
  static constexpr std::int32_t StartLevel = 1;
  static constexpr std::int32_t StartRank = 1;

  // The roster controller depends on this controller, so it is looked up on first use.
  using Inject = engine::di::Deps<IDromaksStorage, ICharacterRankUpProvider, IDromakTemplatesProvider,
                                  IEconomyStorage, engine::di::Lazy<IDromaksController>>;
  using Interfaces = engine::di::Implements<IShardsController, IInitializable>;

  ShardsController(std::shared_ptr<IDromaksStorage> storage, std::shared_ptr<ICharacterRankUpProvider> rankUp,
                   std::shared_ptr<IDromakTemplatesProvider> templates, std::shared_ptr<IEconomyStorage> economy,
                   engine::di::Lazy<IDromaksController> dromaksController);

  void Initialize() override;

  engine::Event<std::int32_t>& OnDromakShardsChanged() override { return _dromakShardsChanged; }
  engine::Event<ERarity>& OnUniversalShardsChanged() override { return _universalShardsChanged; }
  engine::Event<std::int32_t>& OnDromakSummoned() override { return _dromakSummoned; }
  engine::Event<std::int32_t>& OnRankSegmentUpgraded() override { return _rankSegmentUpgraded; }
  engine::Event<std::int32_t>& OnRankUpgraded() override { return _rankUpgraded; }
  engine::Event<const ShardsAnalyticDetails&>& OnShardsAnalytic() override { return _shardsAnalytic; }

  std::int32_t GetDromakShards(std::int32_t id) const override;
  std::int32_t GetUniversalShards(ERarity rarity) const override;
  DromakRankProgress GetRankProgress(std::int32_t id) const override;
  std::int32_t GetSummonCost(std::int32_t) const override { return SummonShardsCost; }
  ShardsPayment GetSummonPayment(std::int32_t id) const override;
  bool CanSummonDromak(std::int32_t id) const override;
  bool TrySummonDromak(std::int32_t id) override;
  std::int32_t GetNextUpgradeCost(std::int32_t id) const override;
  ShardsPayment GetUpgradePayment(std::int32_t id) const override;
  bool CanUpgradeRank(std::int32_t id) const override;
  bool TryUpgradeRank(std::int32_t id) override;
  std::int32_t GetMaxExchangeAmount(std::int32_t id) const override;
  std::int32_t CalculateExchangeResult(std::int32_t id, std::int32_t universalAmount) const override;
  bool TryExchangeUniversalShards(std::int32_t id, std::int32_t universalAmount) override;
  void AddDromakShards(std::int32_t id, std::int32_t amount, EMechanicDetail mechanic,
                       const std::string& objectId) override;
  void AddShardsForExistingDromak(std::int32_t id, EMechanicDetail mechanic, const std::string& objectId) override;
  void AddUniversalShards(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                          const std::string& objectId) override;
  bool TrySpendDromakShards(std::int32_t id, std::int32_t amount) override;
  bool HasUpgradeAvailable(std::int32_t id) const override { return CanUpgradeRank(id); }
  bool HasAnyUpgradeAvailable() const override;
  bool HasAnySummonAvailable() const override;

 private:
  // The template's rarity; Common, with an error, when the id has no template.
  ERarity RarityOf(std::int32_t id) const;
  ShardsPayment BuildPayment(std::int32_t id, std::int32_t cost) const;
  bool IsAtMaxRank(const DromakCard& card) const;
  bool TryPay(std::int32_t id, std::int32_t cost);
  void SpendUniversalShards(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic, const std::string& objectId);
  void ConvertShardsOverflow();

  std::shared_ptr<IDromaksStorage> _storage;
  std::shared_ptr<ICharacterRankUpProvider> _rankUp;
  std::shared_ptr<IDromakTemplatesProvider> _templates;
  std::shared_ptr<IEconomyStorage> _economy;
  engine::di::Lazy<IDromaksController> _dromaksController;
  // Characters at the highest rank whose rarity has no universal shard: their granted shards stay own
  // shards, and that is logged once per character.
  std::set<std::int32_t> _keptOverflowLogged;

  engine::Event<std::int32_t> _dromakShardsChanged;
  engine::Event<ERarity> _universalShardsChanged;
  engine::Event<std::int32_t> _dromakSummoned;
  engine::Event<std::int32_t> _rankSegmentUpgraded;
  engine::Event<std::int32_t> _rankUpgraded;
  engine::Event<const ShardsAnalyticDetails&> _shardsAnalytic;
};
