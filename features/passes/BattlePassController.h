/*
 * Joins one data provider with the reward controller and the pass storage behind the pass
 * interface. SetupBattlePass must run before the calls that read or write the pass, since they
 * address the storage by the id it sets. One event reports collected rewards, the other passes on
 * model updates. Dispose ends the storage subscription and also runs from the destructor.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/passes/IBattlePassController.h"
#include "features/passes/IBattlePassDataProvider.h"
#include "features/passes/IBattlePassesStorage.h"

class IRewardController;

// The pass engine of one pass. It keeps no progress or claims itself: the pass save holds them under the
// pass id. The reward controller and the storage are looked up at first use.
class BattlePassController final : public IBattlePassController, public engine::IDisposable {
 public:
  BattlePassController(std::shared_ptr<IBattlePassDataProvider> provider,
                       engine::di::Lazy<IRewardController> rewardController,
                       engine::di::Lazy<IBattlePassesStorage> storage);
  ~BattlePassController() override;

  void SetupBattlePass(const std::vector<std::int32_t>& linesToLock, const std::string& id,
                       std::int32_t startProgress) override;
  void SetProgress(std::int32_t progress) override;
  // Empty until SetupBattlePass; a later setup changes the string behind the reference.
  const std::string& GetId() const override { return _id; }
  std::int32_t GetProgress() const override;
  bool TryClaimReward(std::int32_t level, std::int32_t line) override;
  void UnlockLine(std::int32_t line) override;
  bool IsLineUnlocked(std::int32_t line) const override;
  bool IsAllUnlockedRewadsClaimed() const override;
  void Reset(const std::vector<std::int32_t>& linesToLock) override;
  ShopData GetPremiumShopData() override;
  // True only when at least one reward id is left to grant; claimedCells may be null when the
  // caller keeps no record for undoing.
  bool TryGetRewardsToClaim(std::vector<std::string>& rewardsToClaimIds, std::vector<CurrencyOpArgs>& args,
                            std::vector<BattlePassCell>* claimedCells = nullptr) override;
  void UnclaimRewards(const std::vector<BattlePassCell>& cells) override;
  std::vector<BattlePassLineModel> GetRewardsToShow() const override;
  engine::Event<const RewardContainerPtr&>& OnRewardCollected() override { return _onRewardCollected; }
  engine::Event<>& OnModelChanged() override { return _onModelChanged; }

  // The premium line: the first line locked at setup, -1 when none was.
  std::int32_t PremiumLine() const { return _premiumLine; }
  void Dispose() override;

 private:
  // Asking the lazy for its value can create the storage, which is why Dispose checks
  // IsValueCreated before coming here.
  IBattlePassesStorage& Storage() const { return *_storage.Value(); }
  CurrencyOpArgs ClaimArgs(std::int32_t line, std::int32_t objectNumber) const;

  std::shared_ptr<IBattlePassDataProvider> _provider;
  engine::di::Lazy<IRewardController> _rewardController;
  engine::di::Lazy<IBattlePassesStorage> _storage;
  // Compared with the claimed line to label a claim Paid or Free; at -1 no existing line is Paid.
  std::int32_t _premiumLine = -1;
  std::string _id;
  // Kept so that Reset can go back to the progress given at setup.
  std::int32_t _startProgress = 0;
  // Has a meaning only while _subscribed is true; the initial 0 is not tested as a marker.
  engine::SubscriptionToken _modelUpdated = 0;
  bool _subscribed = false;
  engine::Event<const RewardContainerPtr&> _onRewardCollected;
  engine::Event<> _onModelChanged;
};
