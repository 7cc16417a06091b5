/*
 * Keeps the hub ticket balance in Economy topped up by the clock and mirrors it to the menu view.
 * Initialize starts two independent coroutines: one waits for the content and attaches the view,
 * the other waits for the economy, settles the time spent away and starts the timers. Either may
 * finish first, so the view updates tolerate a missing view. Regeneration is derived from the
 * stored claim time, the interval, the balance and the cap, so the order in which start-up sets
 * these matters.
 */
#include "features/minigames/MinigameTicketsController.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/IPlayerStatsStorage.h"
#include "core/ITimeProvider.h"
#include "core/IntervalRegen.h"
#include "core/TimeManager.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/rx/Sources.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMiniGamesDataProvider.h"
#include "features/minigames/IMiniGamesTicketsView.h"
#include "content/IRemoteAssetsManager.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameHubViews.h"
#include "features/minigames/IMinigameTicketsStorage.h"
#include "ui/IHudState.h"

namespace {

constexpr const char* kTicketsName = "MinigameTicketsController";

// Tags tickets that no player action earned: regenerated ones, the first-session one, and those
// AddTicket receives without arguments.
CurrencyOpArgs RegenerationArgs() {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Regeneration;
  args.MechanicDetail = EMechanicDetail::Offline;
  args.ObjectName = std::string();
  return args;
}

CurrencyContainer Tickets(std::int32_t amount) {
  return CurrencyContainer::Currency(Currency(EItemType::MinigameHubTickets, amount));
}

}  // namespace

MinigameTicketsController::MinigameTicketsController(std::shared_ptr<IMinigameHubViews> views,
                                                     std::shared_ptr<IRemoteAssetsManager> assets,
                                                     std::shared_ptr<IMiniGamesDataProvider> data,
                                                     std::shared_ptr<IMinigameTicketsStorage> storage,
                                                     engine::di::Lazy<IPlayerStatsStorage> playerStats,
                                                     std::shared_ptr<ITimeProvider> timeProvider,
                                                     std::shared_ptr<IIntervalRegen> regen,
                                                     std::shared_ptr<IMinigameBoard> board,
                                                     std::shared_ptr<IHudState> hudState)
    : _views(std::move(views)),
      _assets(std::move(assets)),
      _data(std::move(data)),
      _storage(std::move(storage)),
      _playerStats(std::move(playerStats)),
      _timeProvider(std::move(timeProvider)),
      _regen(std::move(regen)),
      _board(std::move(board)),
      _hudState(std::move(hudState)) {}

MinigameTicketsController::~MinigameTicketsController() {
  Dispose();
}

void MinigameTicketsController::Initialize() {
  RunStateFlow(_cts.Token()).Forget();
  RunMenuViewFlow(_cts.Token()).Forget();
}

engine::Task<> MinigameTicketsController::RunMenuViewFlow(engine::CancellationToken token) {
  std::function<bool()> gameReady = [this] { return _board && _board->HasGame() && _board->IsGameReady(); };
  engine::Wait waitGame = engine::WaitUntil(gameReady, token);
  co_await waitGame;
  if (_assets) {
    engine::Task<> waitGroup = _assets->WaitForGroupAsync("feature_minigames");
    co_await waitGroup;
  }
  // Dispose may have run while this coroutine was suspended, so the flag is tested again after the
  // waits and once more after the load.
  if (_disposed || !_views) co_return;
  engine::Task<IMiniGamesMenuView*> load = _views->LoadMenuView();
  IMiniGamesMenuView* menu = co_await load;
  if (_disposed || !menu) co_return;
  AttachMenuView(_views->TicketsViewOf(menu));
}

engine::Task<> MinigameTicketsController::RunStateFlow(engine::CancellationToken token) {
  // The economy has to exist first: GetTickets answers 0 without it, and the refill below would
  // then count from an empty balance.
  std::function<bool()> economyReady = [this] { return _board && _board->HasGame() && Economy::inst; };
  engine::Wait waitEconomy = engine::WaitUntil(economyReady, token);
  co_await waitEconomy;
  if (_disposed) co_return;
  // Recorded before the first-session ticket and the refill, so the stat holds the balance as it
  // was before this start-up added anything.
  _playerStats.Value()->SetStat(EPlayerStatInt::LastSessionTickets, GetTickets());
  // Must come before Refill, because the interval is zero until it is read.
  ReadInterval();
  const engine::DateTime now = TimeManager::UtcNow();
  // An unset clock starts now, so the refill does not take the minimum date as the start of the
  // running interval.
  if (_storage->LastTicketClaimTime() == engine::DateTime::MinValue()) _storage->SetLastTicketClaimTime(now);
  if (_storage->LastAdWatchResetDate() == engine::DateTime::MinValue())
    _storage->SetLastAdWatchResetDate(now.Date());
  // Runs before the refill so that the extra ticket is already in the balance that is compared
  // with the cap.
  HandleFirstSession();
  CheckAndResetDailyAdWatchCounter();
  // The balance goes straight to Economy here; the view gets the count further down, once the HUD
  // exists.
  Refill(TimeManager::UtcNow(), false);
  std::function<bool()> hudExists = [this] { return _hudState && _hudState->HudExists(); };
  engine::Wait waitHud = engine::WaitUntil(hudExists, token);
  co_await waitHud;
  if (_disposed) co_return;
  UpdateTicketsCount();
  std::function<bool()> loadReady = [this] { return _board->IsLoadReady(); };
  engine::Wait waitLoad = engine::WaitUntil(loadReady, token);
  co_await waitLoad;
  if (_disposed) co_return;
  // The timers start last, when the interval, the claim time and the day's counter have all been
  // settled.
  StartTimer();
  StartDisplayTimer();
  UpdateUITimers();
}

void MinigameTicketsController::ReadInterval() {
  // At least one ticket a day is assumed, which keeps the division valid: 4 a day gives an
  // interval of 6 hours, and 0 or a negative value gives 24.
  const std::int32_t daily = std::max(1, _data->GetDailyTickets());
  _interval = engine::TimeSpan::FromHours(24.0 / static_cast<double>(daily));
}

void MinigameTicketsController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Cancels the token that both start-up coroutines wait on; the timers have subscriptions of
  // their own and are released separately.
  _cts.Cancel();
  if (_tick) _tick->Dispose();
  if (_displayTimer) _displayTimer->Dispose();
  _tick = nullptr;
  _displayTimer = nullptr;
  _view = nullptr;
}

void MinigameTicketsController::AddTicket(std::int32_t amount, const CurrencyOpArgs* args) {
  Economy::Add(Tickets(amount), args ? *args : RegenerationArgs());
  UpdateTicketsCount();
}

void MinigameTicketsController::AddTicketForAd(EMechanicDetail minigameDetail) {
  // The check also rolls the counter over to a new day, so the increment below is counted against
  // today.
  if (!AdTicketsAvailable()) {
    engine::Log::Error(std::string(kTicketsName) + ": no ad tickets available. Use AdTicketsAvailable first.");
    return;
  }
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Ad;
  args.MechanicDetail = minigameDetail;
  args.ObjectName = std::string();
  AddTicket(_data->TicketsByAd(), &args);
  _storage->SetMinigameTicketsAdWatchedToday(_storage->MinigameTicketsAdWatchedToday() + 1);
}

// Spends through Economy::Buy with the tickets as the price. The claim time and the pending tick
// are not touched here.
void MinigameTicketsController::RemoveTicket(std::int32_t amount) {
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = "MinigameHubTickets";
  info->MechanicName = EMechanicName::Minigame;
  info->MechanicDetail = EMechanicDetail::SpendTicket;
  Economy::Buy(Tickets(amount), std::move(info), true);
  UpdateTicketsCount();
}

std::int32_t MinigameTicketsController::GetTickets() const {
  // Lets callers ask before the economy exists, for example when the menu view is attached early.
  if (!Economy::inst) return 0;
  return Economy::Get(EItemType::MinigameHubTickets).amount;
}

void MinigameTicketsController::SetTimeBeforeNextTicket(engine::TimeSpan time) {
  // Moves the claim time back so that `time` is left of the interval. With 6 hours and a `time` of
  // 2, the claim time becomes 4 hours ago; a `time` of 8 gives -2, clamped to 0, so a full
  // interval remains. The pending tick keeps its old due time until StartTimer is called.
  engine::TimeSpan elapsed = _interval - time;
  elapsed = std::clamp(elapsed, engine::TimeSpan::Zero(), _interval);
  _storage->SetLastTicketClaimTime(TimeManager::UtcNow() - elapsed);
}

void MinigameTicketsController::StartTimer() {
  // Drops the pending tick first, so that a repeated call does not leave two chains of ticks
  // running.
  if (_tick) _tick->Dispose();
  _tick = nullptr;
  ScheduleNextTick();
}

void MinigameTicketsController::ScheduleNextTick() {
  if (_disposed) return;
  // The delay is worked out anew for each tick rather than repeated, so it follows changes to the
  // claim time, balance or cap.
  const engine::TimeSpan due = std::max(engine::TimeSpan::Zero(), GetTimeUntilNextTicket());
  _tick = engine::rx::Timer(due, engine::TimeKind::Unscaled).Subscribe([this](const std::int64_t&) {
    // The refill comes first because it stores the claim time from which ScheduleNextTick computes
    // the next delay.
    RefillTickets(TimeManager::UtcNow());
    UpdateTicketsCount();
    UpdateUITimers();
    ScheduleNextTick();
  });
}

void MinigameTicketsController::StartDisplayTimer() {
  if (_displayTimer) _displayTimer->Dispose();
  _displayTimer = engine::rx::Interval(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Unscaled).Subscribe([this](const std::int64_t&) {
    // Rolls the ad counter over while the game stays open across midnight UTC, without waiting for
    // someone to ask for an ad ticket.
    CheckAndResetDailyAdWatchCounter();
    UpdateUITimers();
  });
}

bool MinigameTicketsController::AdTicketsAvailable() {
  CheckAndResetDailyAdWatchCounter();
  // With a limit of 3, counts 0 to 2 pass and 3 does not. A reward of 0 tickets turns the ad route
  // off whatever the count is.
  return _storage->MinigameTicketsAdWatchedToday() < _data->GetDailyAdvertismentGames() && _data->TicketsByAd() > 0;
}

engine::TimeSpan MinigameTicketsController::GetTimeUntilNextTicket() const {
  const engine::DateTime now = TimeManager::UtcNow();
  // Takes the same inputs as Refill, so the countdown shown and the tickets granted agree.
  const IntervalRegenResult result = _regen->Calculate(now, _storage->LastTicketClaimTime(), _interval, GetTickets(),
                                                       _data->GetMaxTickets());
  return std::max(engine::TimeSpan::Zero(), result.TimeUntilNext);
}

void MinigameTicketsController::RefillTickets(engine::DateTime now) {
  Refill(now, true);
}

void MinigameTicketsController::Refill(engine::DateTime now, bool throughController) {
  const IntervalRegenResult result =
      _regen->Calculate(now, _storage->LastTicketClaimTime(), _interval, GetTickets(), _data->GetMaxTickets());
  if (result.ToAdd > 0) {
    // Both branches add the same amount with the same arguments; going through AddTicket also
    // pushes the new count to the view.
    if (throughController)
      AddTicket(result.ToAdd, nullptr);
    else
      Economy::Add(Tickets(result.ToAdd), RegenerationArgs());
  }
  // A write raises change events even for an equal value, so an unchanged claim time is not stored
  // again.
  if (result.NextClaimTime != _storage->LastTicketClaimTime()) _storage->SetLastTicketClaimTime(result.NextClaimTime);
}

void MinigameTicketsController::HandleFirstSession() {
  // Matches the first entry alone, so the counter must already have been raised to 1 for this
  // session. The ticket is added without a look at the cap.
  if (_playerStats.Value()->GetStat(EPlayerStatInt::GameEntersCount) != 1) return;
  Economy::Add(Tickets(1), RegenerationArgs());
}

void MinigameTicketsController::CheckAndResetDailyAdWatchCounter() {
  const engine::DateTime today = TimeManager::UtcNow().Date();
  if (_storage->LastAdWatchResetDate() == engine::DateTime::MinValue()) _storage->SetLastAdWatchResetDate(today);
  // `today` is a midnight while the stored date may carry a time of day. Stored as 15:00 on the
  // 3rd, it is not passed by midnight of the 3rd but is by midnight of the 4th. A clock set back
  // leaves the counter as it is.
  if (today > _storage->LastAdWatchResetDate()) {
    _storage->SetMinigameTicketsAdWatchedToday(0);
    _storage->SetLastAdWatchResetDate(today);
  }
}

void MinigameTicketsController::AttachMenuView(IMiniGamesTicketsView* view) {
  _view = view;
  if (!_view) return;
  UpdateTicketsCount();
  UpdateUITimers();
}

void MinigameTicketsController::UpdateTicketsCount() {
  if (_view) _view->UpdateMinigamesView(GetTickets());
}

void MinigameTicketsController::UpdateUITimers() {
  if (!_view) return;
  const std::int32_t balance = GetTickets();
  const bool below = balance < _data->GetMaxTickets();
  _view->ShowTimers(below);
  UpdateTicketsCount();
  // At the cap the countdown is hidden and its text is left alone.
  if (below) _view->UpdateTimers(_timeProvider->FormatTimerString(GetTimeUntilNextTicket()));
}
