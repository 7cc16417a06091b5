/*
 * Joins the pass engine, the config tables, the season's points and the saved pass state behind
 * one interface. Most getters keep no copy of their own: they ask the engine, the tables or the
 * storage at the time of the call, so an answer can change after any points change, claim or
 * purchase. Listeners learn of changes through a single event and then read the values again.
 * Initialize has to run before the pass is used, since it gives the engine its lines, and Dispose
 * removes the subscriptions made there.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/passes/BattlePassControllerFactory.h"
#include "features/passes/BattlePassLevelInfo.h"
#include "features/passes/IBattlePassLevels.h"
#include "features/passes/pvppass/IPvpPassController.h"
#include "features/passes/pvppass/IPvpPassDataProvider.h"
#include "features/passes/pvppass/PvpPassPurchaseStrategyFactory.h"
#include "features/shop/IPurchaseResultHandler.h"
#include "platform/AnalyticsMechanics.h"
#include "startup/foundation/Initializables.h"

class IRewardController;

// The PvP pass: one pass engine under "PvpPassController" with line 1 locked until a pass is bought. Its
// progress follows the season's points total; a finished season hands out what is reached and unclaimed in
// one box, and a new season's start resets the pass (after handing out what the old one still holds).
class PvpPassController final : public IPvpPassController,
                                public IPurchaseResultHandler,
                                public IInitializable,
                                public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<BattlePassControllerFactory, IBattlePassLevels, IPvpPassDataProvider,
                                  IPvpPassStorage, IPvpEventParamsProvider, IPvpRunController, IPvpPointsController,
                                  IRewardController, PvpPassPurchaseStrategyFactory>;
  using Interfaces =
      engine::di::Implements<IPvpPassController, IPurchaseResultHandler, IInitializable, engine::IDisposable>;

  // Passed to the engine at setup as this pass's id. It is a plain string of its own, so renaming
  // the class doesn't change it.
  static constexpr const char* BattlePassId = "PvpPassController";
  static constexpr const char* ClaimAllLootboxName = "Main/calendarbonus.all_rewards";
  // Title for both season payouts: at the finish of a run, and at a later start that finds rewards
  // of the old season still unclaimed.
  static constexpr const char* EventEndLootboxName = "Main/season_end_rewards";
  static constexpr const char* BuyLevelItemId = "PvpPass_LevelPurchase";

  PvpPassController(std::shared_ptr<BattlePassControllerFactory> factory, std::shared_ptr<IBattlePassLevels> levels,
                    std::shared_ptr<IPvpPassDataProvider> dataProvider, std::shared_ptr<IPvpPassStorage> storage,
                    std::shared_ptr<IPvpEventParamsProvider> eventParams, std::shared_ptr<IPvpRunController> run,
                    std::shared_ptr<IPvpPointsController> points, std::shared_ptr<IRewardController> rewardController,
                    std::shared_ptr<PvpPassPurchaseStrategyFactory> strategyFactory);
  ~PvpPassController() override;

  engine::Event<>& OnProgressChanged() override { return _onProgressChanged; }
  bool HasPass() const override;
  // Saved as a flag of its own and not derived from the premium line's lock; the start of a run
  // clears it.
  bool HasPassPlus() const override { return _storage->HasPassPlus(); }
  std::int32_t Progress() const override { return _battlePass->GetProgress(); }
  // Rebuilds the level info from the engine's lines on each call, as the next-level getter does,
  // so a caller in a loop should keep the result.
  std::int32_t CurrentLevel() const override { return LevelInfo().CurrentLevel(); }
  // The number of level rows, not the highest Level value: rows 1, 2 and 5 give 3.
  std::int32_t MaxLevel() const override { return _dataProvider->GetMaxLevel(); }
  std::int32_t NextLevelProgress() const override { return LevelInfo().NextLevelProgress(); }
  std::vector<BattlePassLineModel> GetLines() const override { return _battlePass->GetRewardsToShow(); }
  // Asks the engine only, so a waiting bonus reward doesn't count here; the infinite reward count
  // tells about that.
  bool CanClaimReward() const override { return !_battlePass->IsAllUnlockedRewadsClaimed(); }
  bool TryClaimReward(std::int32_t level, std::int32_t line) override;
  void ClaimAllRewards() override;
  std::int32_t GetInfiniteRewardCount() const override;
  std::int32_t GetInfiniteRewardProgress() const override;
  std::int32_t GetInfiniteRewardRequired() const override { return _dataProvider->GetBonusPoints(); }
  std::string GetInfiniteRewardId() const override { return _dataProvider->GetBonusReward(); }
  // Counts the claims of the current season, since the start of a run sets it back to 0.
  std::int32_t GetClaimedInfiniteRewards() const override { return _storage->InfiniteRewardsClaimed(); }
  bool IsInfiniteRewardAvailable() const override;
  void ClaimInfiniteRewards() override;
  bool TryGetBuyLevelCost(std::int32_t& costUsd) const override;
  bool TryBuyLevel() override;
  std::int32_t GetPassPlusStartPoints() const override;
  std::int32_t GetPassPlusBoostPercent() const override;
  ShopData GetPremiumShopData() const override { return _dataProvider->GetPremiumShopData(); }
  ShopData GetPassPlusShopData() const override { return _dataProvider->GetPassPlusShopData(); }
  ShopData GetUpgradeShopData() const override { return _dataProvider->GetUpgradeShopData(); }
  engine::Task<bool> TryUnlockPassAsync(std::function<void(bool)> onPurchased) override;
  engine::Task<bool> TryUnlockPassPlusAsync(std::function<void(bool)> onPurchased) override;
  engine::Task<bool> TryUpgradeToPassPlusAsync(std::function<void(bool)> onPurchased) override;

  void HandlePurchasedItem(const std::string& sku, bool fromShop) override;
  void Initialize() override;
  void Dispose() override;

  // The pass engine instance, for the tests.
  const std::shared_ptr<IBattlePassController>& BattlePass() const { return _battlePass; }

 private:
  BattlePassLevelInfo LevelInfo() const;
  void SyncProgress();
  void HandleRunStarted(const std::string& eventId);
  void GrantUnclaimedRewards(const char* title, EMechanicDetail detail);

  std::shared_ptr<BattlePassControllerFactory> _factory;
  std::shared_ptr<IBattlePassLevels> _levels;
  std::shared_ptr<IPvpPassDataProvider> _dataProvider;
  // Holds what the engine doesn't: the pass plus flag, the claimed bonus number and the id of the
  // season the pass was last set up for.
  std::shared_ptr<IPvpPassStorage> _storage;
  // May have no data, so HasData is checked before Pass is read, and the callers fall back to a
  // default.
  std::shared_ptr<IPvpEventParamsProvider> _eventParams;
  std::shared_ptr<IPvpRunController> _run;
  // The total kept here decides the progress; the engine's value is a copy that SyncProgress
  // renews.
  std::shared_ptr<IPvpPointsController> _points;
  std::shared_ptr<IRewardController> _rewardController;
  std::shared_ptr<PvpPassPurchaseStrategyFactory> _strategyFactory;
  // Created in the constructor and shared with the purchase strategies in Initialize, so an unlock
  // bought through them shows up in HasPass.
  std::shared_ptr<IBattlePassController> _battlePass;
  // Needed to remove the model subscription, which is made without an owner; the run and points
  // subscriptions are removed by owner instead.
  engine::SubscriptionToken _modelToken = 0;
  // Lets Dispose run twice, as when it is called by hand and then by the destructor, or without a
  // prior Initialize.
  bool _subscribed = false;
  engine::Event<> _onProgressChanged;
};
