/*
 * Declares the single object that serves the pass screens, receives shop purchase results and is
 * disposed with its container. The pass engine owns progress, claims and the unlocked line, while
 * the fields here hold only what the engine does not know: the last seen balance, the plus flag, a
 * season change in waiting and purchases that came too early. Initialize must run before these are
 * meaningful. Listeners then follow the three events and read the state back through the getters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/passes/BattlePassControllerFactory.h"
#include "features/passes/IBattlePassLevels.h"
#include "features/passes/dromakpass/DromakPassPurchaseStrategyFactory.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/IDromakPassDataProvider.h"
#include "features/passes/dromakpass/IDromakPassSeasonDataProvider.h"
#include "features/passes/dromakpass/IDromakPassStorage.h"
#include "features/shop/IPurchaseResultHandler.h"
#include "platform/AnalyticsMechanics.h"

// Used here only by reference or as template arguments of pointer-like holders, so the full
// definitions are needed just in the .cpp.
class CurrencyEvent;
class IRewardController;
class IUniversalConditionsController;

// The Dromak pass: one pass engine under "DromakPassController" with line 1 locked until bought. Every BPexp
// gain seen while it runs becomes progress (raised by the pass plus boost); a season change hands the old
// season's unclaimed rewards out in one box, or starts the new season at once when there is nothing.
class DromakPassController final : public IDromakPassController,
                                   public IPurchaseResultHandler,
                                   public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<BattlePassControllerFactory, IBattlePassLevels, IRewardController,
                                  engine::di::Lazy<IDromakPassDataProvider>,
                                  engine::di::Lazy<IDromakPassSeasonDataProvider>, engine::di::Lazy<IDromakPassStorage>,
                                  engine::di::Lazy<IUniversalConditionsController>, DromakPassPurchaseStrategyFactory>;
  using Interfaces = engine::di::Implements<IDromakPassController, IPurchaseResultHandler, engine::IDisposable>;

  // Passed both to the engine setup and to the strategy factory, so the two must keep using the
  // same value.
  static constexpr const char* ID = "DromakPassController";
  // Doubles as the index into the engine's lines, and its rewards define the level thresholds.
  static constexpr std::int32_t FREE_LINE = 0;
  // Handed to the engine as the locked line at setup and again at each season reset.
  static constexpr std::int32_t PREMIUM_LINE = 1;
  static constexpr const char* ClaimAllRewardsLootboxName = "Main/calendarbonus.all_rewards";
  static constexpr const char* SeasonEndRewardsLootboxName = "Main/season_end_rewards";

  DromakPassController(std::shared_ptr<BattlePassControllerFactory> factory, std::shared_ptr<IBattlePassLevels> levels,
                       std::shared_ptr<IRewardController> rewardController,
                       engine::di::Lazy<IDromakPassDataProvider> dataProvider,
                       engine::di::Lazy<IDromakPassSeasonDataProvider> seasonProvider,
                       engine::di::Lazy<IDromakPassStorage> storage,
                       engine::di::Lazy<IUniversalConditionsController> conditions,
                       std::shared_ptr<DromakPassPurchaseStrategyFactory> strategyFactory);
  ~DromakPassController() override;

  std::int32_t Progress() const override;
  std::int32_t CurrentLevel() const override;
  bool HasRegularPass() const override;
  // Tells whether pass plus is owned, despite the similar name of PREMIUM_LINE; the unlock of that
  // line is what HasRegularPass reports. False until Initialize has loaded the stored flag.
  bool HasPremiumPass() const override { return _hasPremiumPass; }
  bool IsUnlocked() const override;
  bool WasButtonTooltipShown() const override;
  void MarkButtonTooltipShown() override;
  void Initialize() override;
  void AddBPexp(std::int32_t amount) override;
  bool TryClaimReward(std::pair<std::int32_t, std::int32_t> position) override;
  void ClaimAllRewards() override;
  std::vector<BattlePassLineModel> GetDromakPassLines() const override;
  bool CanClaimReward() const override;
  engine::Task<bool> TryUnlockPremiumAsync(std::function<void(bool)> onPurchased) override;
  engine::Task<bool> TryUnlockPassPlusAsync(std::function<void(bool)> onPurchased) override;
  engine::Task<bool> TryUnlockUpgradeAsync(std::function<void(bool)> onPurchased) override;
  ShopData GetPremiumShopData() const override;
  ShopData GetPassPlusShopData() const override;
  ShopData GetUpgradeShopData() const override;
  std::int32_t GetPassPlusExpBonus() const override;
  std::int32_t GetPassPlusExpBoostPercent() const override;
  bool HasActiveSeason() const override;
  engine::TimeSpan GetTimeUntilSeasonEnd() const override;
  bool TryBuyLevel(std::int32_t& costUSD) override;
  bool CanBuyLevel(std::int32_t& costUSD) const override;
  bool TryGetBuyLevelCost(std::int32_t& costUSD) const override;
  std::pair<std::optional<std::string>, std::optional<std::string>> GetNextLevelRewardIds() const override;
  std::int32_t GetInfiniteRewardCount() const override;
  std::int32_t GetInfiniteRewardProgress() const override;
  std::int32_t GetInfiniteRewardRequired() const override;
  std::string GetInfiniteRewardId() const override;
  std::int32_t GetClaimedInfiniteRewardsCount() const override;
  void ClaimInfiniteRewards() override;
  // Lets a screen that subscribed after Initialize find out about waiting rewards, since the event
  // may already have been raised during startup.
  bool HasPreviousSeasonRewardsToShow() const override { return _previousSeasonRewardsPending; }
  bool TryShowPreviousSeasonRewards() override;
  engine::Event<>& OnProgressChanged() override { return _onProgressChanged; }
  engine::Event<>& OnLevelUp() override { return _onLevelUp; }
  engine::Event<>& OnPreviousSeasonRewardsBecameAvailable() override { return _onPreviousSeasonRewardsBecameAvailable; }
  // Does nothing while the season is unchanged, so it can be repeated. While old rewards still
  // wait to be claimed, a repeated call raises their event again.
  void CheckSeason() override;

  // Accepts calls before Initialize, when it only remembers the sku.
  void HandlePurchasedItem(const std::string& sku, bool fromShop) override;
  void Dispose() override;

  // The pass engine instance, for the screens and the tests.
  const std::shared_ptr<IBattlePassController>& BattlePass() const { return _battlePass; }

 private:
  // Computed anew on each call from the engine's rewards and progress, so there is no cached level
  // to keep in step.
  BattlePassLevelInfo LevelInfo() const;
  void OnCurrencyEvent(const CurrencyEvent& change);
  void ReadBPexpBalance();
  // The first reward of line 0 above the progress and the progress it misses; false when there is none.
  bool TryGetNextLevelTarget(std::int32_t& missing) const;
  // Whole dollars for the missing points, at least 1; requires a positive points-per-dollar rate.
  std::int32_t PriceOf(std::int32_t missing) const;
  // Claims every claimable reward in one box titled `title`; a grant that throws takes the claims back.
  bool GrantAllClaimable(const char* title, EMechanicDetail detail);
  void ResetProgress();
  engine::Task<bool> Purchase(ShopData product, std::function<void(bool)> onPurchased);

  std::shared_ptr<BattlePassControllerFactory> _factory;
  std::shared_ptr<IBattlePassLevels> _levels;
  std::shared_ptr<IRewardController> _rewardController;
  engine::di::Lazy<IDromakPassDataProvider> _dataProvider;
  engine::di::Lazy<IDromakPassSeasonDataProvider> _seasonProvider;
  engine::di::Lazy<IDromakPassStorage> _storage;
  engine::di::Lazy<IUniversalConditionsController> _conditions;
  std::shared_ptr<DromakPassPurchaseStrategyFactory> _strategyFactory;
  // Created in the constructor, but it must be set up by Initialize before its progress or lines
  // are used.
  std::shared_ptr<IBattlePassController> _battlePass;

  // Balance up to which BPexp has been dealt with. It follows losses as well as gains, and is read
  // anew when the engine's model changes.
  std::int32_t _lastRecordedBPexp = 0;
  // True from the moment CheckSeason finds claimable old rewards until they have been granted. It
  // is not stored: after a restart the old saved season id leads CheckSeason to the same result.
  bool _previousSeasonRewardsPending = false;
  // Season to save once the old rewards are out. Meaningful only while the flag above is set, and
  // empty if no season was running at the check.
  std::string _pendingSeasonId;
  // Copy of the stored plus flag, also changed by the purchase strategies; it decides whether
  // AddBPexp applies the boost.
  bool _hasPremiumPass = false;
  bool _initialized = false;
  // Products granted outside a pass purchase (a restored order) before the pass was set up: granted then.
  std::vector<std::string> _grantsBeforeInitialize;
  // Zero means not subscribed; Dispose sets both tokens back to it.
  engine::SubscriptionToken _currencyToken = 0;
  engine::SubscriptionToken _modelToken = 0;
  engine::Event<> _onProgressChanged;
  engine::Event<> _onLevelUp;
  engine::Event<> _onPreviousSeasonRewardsBecameAvailable;
};
