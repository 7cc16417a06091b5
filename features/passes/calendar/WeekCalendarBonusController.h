#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Cancellation.h"
#include "features/passes/BattlePassControllerFactory.h"
#include "features/passes/ICalendarBonusController.h"
#include "features/passes/calendar/ICalendarBonusdataProvider.h"
#include "features/shop/IPurchaseResultHandler.h"

class IProductsManager;
class IRewardController;
class ITimeProvider;
class IUniversalConditionsController;

// The weekly calendar bonus on one pass engine under "WeekCalendarBonusController": the game clock's timed
// event "CalendarBonus" adds a day each time a period runs out (one day for any time away), up to 7; a
// period end at day 7 with nothing left to claim on the open lines starts a new week with line 1 locked.
// Line 1 is bought for the current week through the shop's product routing.
class WeekCalendarBonusController final : public ICalendarBonusController,
                                          public IPurchaseResultHandler,
                                          public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<BattlePassControllerFactory, engine::di::Lazy<IRewardController>,
                                  engine::di::Lazy<IUniversalConditionsController>, ITimeProvider,
                                  ICalendarBonusdataProvider, engine::di::Lazy<IProductsManager>>;
  using Interfaces = engine::di::Implements<ICalendarBonusController, IPurchaseResultHandler, engine::IDisposable>;

  static constexpr const char* ID = "WeekCalendarBonusController";
  static constexpr std::int32_t WeekLength = 7;
  static constexpr std::int32_t StartProgress = 1;
  static constexpr std::int32_t PremiumLine = 1;
  static constexpr const char* AllRewardsTitle = "Main/calendarbonus.all_rewards";

  WeekCalendarBonusController(std::shared_ptr<BattlePassControllerFactory> factory,
                              engine::di::Lazy<IRewardController> rewardController,
                              engine::di::Lazy<IUniversalConditionsController> conditions,
                              std::shared_ptr<ITimeProvider> timeProvider,
                              std::shared_ptr<ICalendarBonusdataProvider> dataProvider,
                              engine::di::Lazy<IProductsManager> productsManager);
  ~WeekCalendarBonusController() override;

  std::int32_t Progress() const override;
  std::int32_t MaxLevel() const override { return WeekLength; }
  bool IsPremium() const override;
  void GrantDailyProgress() override;
  void ResetIfNeeded() override;
  engine::Task<bool> TryUnlockPremiumAsync(std::function<void(bool)> onPurchased) override;
  void Initialize() override;
  bool TryClaimReward(std::pair<std::int32_t, std::int32_t> position) override;
  engine::Event<>& OnProgressChanged() override { return _onProgressChanged; }
  engine::Event<const std::string&>& OnTimerChanged() override { return _onTimerChanged; }
  void ClaimAllRewards() override;
  ShopData GetPremiumShopData() const override;
  void HandleItemPurchased(const std::string& id) override;
  std::vector<BattlePassLineModel> GetCalendarBonusLines() const override;
  bool CanClaimReward() const override;
  bool IsUnlockConditionSatisfied() const override;

  void HandlePurchasedItem(const std::string& sku, bool fromShop) override;
  void Dispose() override;

  // The pass engine instance, for the tests.
  const std::shared_ptr<IBattlePassController>& BattlePass() const { return _battlePass; }

 private:
  // Starts (or keeps) the current period and follows its time left and its end.
  void StartLoopEvent();
  void OnPeriodEnded();
  engine::Task<> RestartLoopAfterDelay(engine::CancellationToken token);
  void UnlockPremium();

  std::shared_ptr<IBattlePassController> _battlePass;
  engine::di::Lazy<IRewardController> _rewardController;
  engine::di::Lazy<IUniversalConditionsController> _conditions;
  std::shared_ptr<ITimeProvider> _timeProvider;
  std::shared_ptr<ICalendarBonusdataProvider> _dataProvider;
  engine::di::Lazy<IProductsManager> _productsManager;

  engine::rx::CompositeDisposable _loopSubscriptions;
  engine::CancellationTokenSource _delays;
  engine::SubscriptionToken _modelToken = 0;
  bool _initialized = false;
  bool _disposed = false;
  engine::Event<> _onProgressChanged;
  engine::Event<const std::string&> _onTimerChanged;
};
