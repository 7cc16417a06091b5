/*
 * Drives the weekly calendar on top of a battle pass, where a day is one step of progress. A timed
 * event marks the end of each period; its expiry grants a day and, after a short delay, starts the
 * next period. A day step also resets the pass when the week is complete and claimed. Claims and
 * the premium purchase go through the pass, and changes reach listeners through the progress and
 * timer events. Initialize must run before days are granted, since it sets up the pass.
 */
#include "features/passes/calendar/WeekCalendarBonusController.h"

#include <exception>

#include <fmt/format.h>

#include "config/IUniversalConditionsController.h"
#include "core/ITimeProvider.h"
#include "core/ItemRewardFactory.h"
#include "core/TimeManager.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "features/shop/IProductsManager.h"
#include "platform/AnalyticsMechanics.h"

namespace {

// Built once and kept, so each call can hand out a reference to the same string.
const std::string& CalendarEventKey() {
  static const std::string key = ITimeProvider::KeyOf(ETimeProviderEvent::CalendarBonus);
  return key;
}

}  // namespace

// The pass must be created before the provider parameter is moved into its field. Members are
// initialised in the order of their declaration, so the pass has to be declared ahead of the
// provider.
WeekCalendarBonusController::WeekCalendarBonusController(std::shared_ptr<BattlePassControllerFactory> factory,
                                                         engine::di::Lazy<IRewardController> rewardController,
                                                         engine::di::Lazy<IUniversalConditionsController> conditions,
                                                         std::shared_ptr<ITimeProvider> timeProvider,
                                                         std::shared_ptr<ICalendarBonusdataProvider> dataProvider,
                                                         engine::di::Lazy<IProductsManager> productsManager)
    : _battlePass(factory->Create(dataProvider)),
      _rewardController(std::move(rewardController)),
      _conditions(std::move(conditions)),
      _timeProvider(std::move(timeProvider)),
      _dataProvider(std::move(dataProvider)),
      _productsManager(std::move(productsManager)) {}

WeekCalendarBonusController::~WeekCalendarBonusController() { Dispose(); }

std::int32_t WeekCalendarBonusController::Progress() const { return _battlePass->GetProgress(); }

bool WeekCalendarBonusController::IsPremium() const { return _battlePass->IsLineUnlocked(PremiumLine); }

void WeekCalendarBonusController::Initialize() {
  if (_initialized) {
    engine::Log::Warning("[WeekCalendarBonusController] Initialize runs once; this call changes nothing.");
    return;
  }
  _initialized = true;
  // Comes first because the day that may be granted below reads and changes the pass's progress.
  _battlePass->SetupBattlePass({PremiumLine}, ID, StartProgress);
  // However many periods passed while the game was closed, they count as one day.
  bool isExpired = false;
  if (_timeProvider->TryLoadEvent(CalendarEventKey(), isExpired) && isExpired) GrantDailyProgress();
  // Follows the check for an expired period, which has to see the saved event before a new one is
  // started.
  StartLoopEvent();
  _modelToken = _battlePass->OnModelChanged().Subscribe([this] { _onProgressChanged.Raise(); });
}

void WeekCalendarBonusController::StartLoopEvent() {
  if (_disposed) return;
  // Drops the subscriptions of the period before; otherwise they would pile up with each restart,
  // and one expiry could be handled more than once.
  _loopSubscriptions.Clear();
  _timeProvider->TryStartEvent(CalendarEventKey(), TimeManager::UtcNow(), _dataProvider->GetTimeForReset());
  // Without a time source there is no countdown text, but the expiry is still listened for.
  if (auto timeLeft = _timeProvider->GetTimeLeft(CalendarEventKey()))
    _loopSubscriptions.Add(timeLeft->Subscribe(
        [this](const engine::TimeSpan& left) { _onTimerChanged.Raise(_timeProvider->FormatTimerString(left)); }));
  _loopSubscriptions.Add(_timeProvider->OnEventExpired(CalendarEventKey()).Subscribe([this] { OnPeriodEnded(); }));
}

void WeekCalendarBonusController::OnPeriodEnded() {
  GrantDailyProgress();
  // The next period starts a second after this one was handled, not at a fixed time of day.
  RestartLoopAfterDelay(_delays.Token()).Forget();
}

engine::Task<> WeekCalendarBonusController::RestartLoopAfterDelay(engine::CancellationToken token) {
  try {
    engine::Wait wait = engine::Delay(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Realtime, token);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    // Dispose cancels the delay, so no new period is started after it.
    co_return;
  }
  if (_disposed) co_return;
  StartLoopEvent();
}

// Moves the week on by one day. Progress stops at WeekLength: a step from WeekLength - 1 reaches
// it, and later steps leave it there until a reset.
void WeekCalendarBonusController::GrantDailyProgress() {
  const std::int32_t progress = Progress();
  if (progress < WeekLength) _battlePass->SetProgress(progress + 1);
  ResetIfNeeded();
  // A day step changes the cells and the badge: the screen and the widget redraw.
  _onProgressChanged.Raise();
}

void WeekCalendarBonusController::ResetIfNeeded() {
  // Resets only when the last day is reached and no unlocked reward waits. Claims do not call
  // this, so after the last claim the finished week stays as it is until the next day step;
  // unclaimed rewards hold the reset back.
  if (Progress() < WeekLength || !_battlePass->IsAllUnlockedRewadsClaimed()) return;
  _battlePass->Reset({PremiumLine});
}

bool WeekCalendarBonusController::TryClaimReward(std::pair<std::int32_t, std::int32_t> position) {
  if (_battlePass->TryClaimReward(position.first - 1, position.second)) return true;
  engine::Log::Warning("Claim reward failed");
  return false;
}

void WeekCalendarBonusController::ClaimAllRewards() {
  std::vector<std::string> ids;
  std::vector<CurrencyOpArgs> perReward;
  std::vector<BattlePassCell> cells;
  // Fills the three lists and marks the cells claimed in one go; the cells are kept so that the
  // marks can be undone. With nothing to claim it ends here.
  if (!_battlePass->TryGetRewardsToClaim(ids, perReward, &cells)) return;
  CurrencyOpArgs args;
  args.FireEvent = false;
  args.MechanicName = EMechanicName::CalendarBonus;
  args.MechanicDetail = EMechanicDetail::AllRewards;
  try {
    // All rewards are granted as a single container built from the ids, with the operation
    // arguments of each reward passed beside it.
    _rewardController.Value()->Claim(ItemRewardFactory::CreateLootboxSlim(ids, AllRewardsTitle), args, &perReward,
                                     false);
  } catch (const std::exception& error) {
    // The cells were marked claimed before the grant: a failed grant leaves them claimable.
    _battlePass->UnclaimRewards(cells);
    engine::Log::Error(
        fmt::format("[WeekCalendarBonusController] Granting {0} calendar rewards failed: {1}", ids.size(), error.what()));
  }
}

// Turns the shop's callback into a task: the callback completes the source, and the coroutine
// waits for it.
engine::Task<bool> WeekCalendarBonusController::TryUnlockPremiumAsync(std::function<void(bool)> onPurchased) {
  // The week's premium is bought once: a second sale would take money for nothing.
  if (IsPremium()) {
    engine::Log::Warning("[WeekCalendarBonusController] The premium line is already open; nothing is bought.");
    if (onPurchased) onPurchased(false);
    co_return false;
  }
  const ShopData product = _battlePass->GetPremiumShopData();
  engine::TaskCompletionSource<bool> completion;
  ProductPurchaseArgs args;
  // The order counts: the caller's callback runs first, then the line is unlocked, and the task
  // completes last, so whoever awaits it finds the premium line open. After Dispose nothing is
  // unlocked, but the task still completes.
  args.OnPurchase = [this, completion, onPurchased](bool outcome) {
    if (onPurchased) onPurchased(outcome);
    if (outcome && !_disposed) UnlockPremium();
    completion.TrySetResult(outcome);
  };
  args.PurchaseFrom = "CalendarBonusScreenView";
  args.WindowId = "calendar_bonus";
  args.PurchaseSection = "SpecialOffers";
  args.PurchaseDiscount = 0;
  args.MechanicDetail = static_cast<std::int32_t>(EMechanicDetail::CalendarBonus);
  _productsManager.Value()->TryPurchase(product, args);
  engine::Task<bool> outcome = completion.Task();
  co_return co_await outcome;
}

void WeekCalendarBonusController::UnlockPremium() {
  _battlePass->UnlockLine(PremiumLine);
  _onProgressChanged.Raise();
}

ShopData WeekCalendarBonusController::GetPremiumShopData() const { return _dataProvider->GetPremiumShopData(); }

void WeekCalendarBonusController::HandleItemPurchased(const std::string& id) {
  const ShopData premium = GetPremiumShopData();
  // The empty check matters when the product itself has an empty ID: the two would be equal and
  // unlock the premium line.
  if (id.empty() || id != premium.ID) return;
  UnlockPremium();
}

void WeekCalendarBonusController::HandlePurchasedItem(const std::string& sku, bool /*fromShop*/) {
  const ShopData premium = GetPremiumShopData();
  if (sku.empty() || sku != premium.Sku) return;
  // Goes on by the product's ID, so a matching SKU unlocks the line only if that ID is not empty.
  HandleItemPurchased(premium.ID);
}

std::vector<BattlePassLineModel> WeekCalendarBonusController::GetCalendarBonusLines() const {
  return _battlePass->GetRewardsToShow();
}

bool WeekCalendarBonusController::CanClaimReward() const { return !_battlePass->IsAllUnlockedRewadsClaimed(); }

bool WeekCalendarBonusController::IsUnlockConditionSatisfied() const {
  const std::optional<std::string> id = _dataProvider->GetUnlockConditionId();
  // No condition means unlocked. With a condition but no conditions controller the calendar counts
  // as locked.
  if (!id || id->empty()) return true;
  const auto conditions = _conditions.Value();
  return conditions && conditions->IsConditionSatisfied(*id);
}

void WeekCalendarBonusController::Dispose() {
  // The destructor calls this too, so a second call must change nothing.
  if (_disposed) return;
  _disposed = true;
  _delays.Cancel();
  _loopSubscriptions.Dispose();
  _onProgressChanged.Clear();
  _onTimerChanged.Clear();
  // The pass's event is unsubscribed because its handler captures this controller; a zero token
  // means Initialize never subscribed.
  if (_modelToken) _battlePass->OnModelChanged().Unsubscribe(_modelToken);
  _modelToken = 0;
}
