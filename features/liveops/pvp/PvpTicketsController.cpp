/*
 * Keeps the PvP ticket stock: it works out which tickets are due, adds, spends and refunds them
 * through the economy, and runs one background wait for the next. The stored claim time is the
 * clock behind this; it restarts when the stock drops below the cap and moves on as tickets
 * regenerate. Spends, refunds and balance changes ask for the wait, which regenerates, sleeps
 * until the next ticket and repeats until there is none to wait for. The controller has to be
 * owned by a shared_ptr, because the wait reaches it through weak_from_this().
 */
#include "features/liveops/pvp/PvpTicketsController.h"

#include <memory>
#include <utility>

#include "board/IBoardHud.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace {

CurrencyContainer OnePvpTicket() { return CurrencyContainer::Currency(Currency(EItemType::PvpTickets, 1)); }

}  // namespace

PvpTicketsController::PvpTicketsController(std::shared_ptr<IPvpEventParamsProvider> params,
                                         std::shared_ptr<IPvpTicketsStorage> storage,
                                         std::shared_ptr<IIntervalRegen> regen)
    : _params(std::move(params)), _storage(std::move(storage)), _regen(std::move(regen)) {}

PvpTicketsController::~PvpTicketsController() { Dispose(); }

void PvpTicketsController::Initialize() {
  Regenerate();
  // Tickets also come and go outside this controller (lootboxes, rewards): a stock that leaves the cap starts
  // its regeneration clock there and then.
  Economy::OnCurrencyEvent.Subscribe(this, [this](const CurrencyEvent& e) {
    if (e.after.type != EItemType::PvpTickets) return;
    OnBalanceChanged(e.before.amount, e.after.amount);
  });
  TimeManager::OnServerTimeCorrected.Subscribe(this, [this](engine::TimeSpan, bool) { _clockMoved.Cancel(); });
  TimeManager::OnDateTimeOffsetChanged.Subscribe(this, [this] { _clockMoved.Cancel(); });
  ScheduleNextRegeneration();
}

void PvpTicketsController::Dispose() {
  // These events are static and can outlast the controller, so its callbacks must go with it.
  Economy::OnCurrencyEvent.UnsubscribeAll(this);
  TimeManager::OnServerTimeCorrected.UnsubscribeAll(this);
  TimeManager::OnDateTimeOffsetChanged.UnsubscribeAll(this);
  _lifetime.Cancel();
}

void PvpTicketsController::OnBalanceChanged(std::int32_t before, std::int32_t after) {
  if (!_params->HasData()) return;
  const std::int32_t maximum = _params->Tickets()->MaxCount;
  // Only a drop through the cap restarts the clock. With a cap of 5, going from 5 to 4 stores now,
  // while 4 to 3 keeps the time already waited.
  if (before >= maximum && after < maximum) _storage->SetLastTicketClaimUtc(TimeManager::UtcNow());
  ScheduleNextRegeneration();
}

PvpTicketsController::Regeneration PvpTicketsController::Due(const IIntervalRegen& regen, std::int32_t balance,
                                                           std::int32_t maxCount, engine::TimeSpan restoreTime,
                                                           engine::DateTime lastClaimUtc, engine::DateTime nowUtc) {
  if (balance >= maxCount) return {0, nowUtc};
  if (restoreTime <= engine::TimeSpan()) return {0, lastClaimUtc};
  const std::int32_t missing = maxCount - balance;
  // The regeneration counts a save that never claimed from now; its tickets are all due.
  if (lastClaimUtc == engine::DateTime::MinValue()) return {missing, nowUtc};
  const IntervalRegenResult due = regen.Calculate(nowUtc, lastClaimUtc, restoreTime, balance, maxCount);
  // Filled up, the clock stops at now until the stock leaves the cap again.
  if (due.ToAdd >= missing) return {missing, nowUtc};
  // A partial refill stores the time given by the calculation instead of now. With a cap of 5 and
  // a stock of 2, 3 are missing: one due ticket returns {1, NextClaimTime}, three return {3, now}.
  return {due.ToAdd, due.NextClaimTime};
}

void PvpTicketsController::Regenerate() {
  if (!_params->HasData()) return;
  const PvpTicketParams& tickets = *_params->Tickets();
  const std::int32_t balance = Economy::Get(EItemType::PvpTickets).amount;
  const Regeneration due =
      Due(*_regen, balance, tickets.MaxCount, tickets.RestoreTime, _storage->LastTicketClaimUtc(), TimeManager::UtcNow());
  // Stored before the tickets are added, so a listener reached through Add finds the clock already
  // moved on. At a full stock Due answers now, so the stored time follows the present.
  if (due.claimUtc != _storage->LastTicketClaimUtc()) _storage->SetLastTicketClaimUtc(due.claimUtc);
  if (due.added <= 0) return;
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Regeneration;
  args.MechanicDetail = EMechanicDetail::PvpEvent;
  Economy::Add(CurrencyContainer::Currency(Currency(EItemType::PvpTickets, due.added)), args);
  _onTicketsChanged.Raise();
}

std::optional<engine::TimeSpan> PvpTicketsController::UntilNextTicket(engine::DateTime nowUtc) const {
  if (!_params->HasData()) return std::nullopt;
  const PvpTicketParams& tickets = *_params->Tickets();
  if (tickets.RestoreTime <= engine::TimeSpan()) return std::nullopt;
  const std::int32_t balance = Economy::Get(EItemType::PvpTickets).amount;
  if (balance >= tickets.MaxCount) return std::nullopt;
  return _regen->Calculate(nowUtc, _storage->LastTicketClaimUtc(), tickets.RestoreTime, balance, tickets.MaxCount)
      .TimeUntilNext;
}

void PvpTicketsController::ScheduleNextRegeneration() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (_scheduled || !engine::Player::Current() || _lifetime.IsCancellationRequested()) return;
  if (!UntilNextTicket(TimeManager::UtcNow())) return;
  // Set before the call: should the coroutine find nothing to wait for and end at once, its reset
  // must come after this line, or no later wait could start.
  _scheduled = true;
  RegenerateWhenDueAsync(weak_from_this(), _lifetime.Token()).Forget();
}

engine::Task<> PvpTicketsController::RegenerateWhenDueAsync(Weak weak, engine::CancellationToken token) {
  while (true) {
    auto self = weak.lock();
    if (!self) co_return;
    self->Regenerate();
    const std::optional<engine::TimeSpan> left = self->UntilNextTicket(TimeManager::UtcNow());
    if (!left) {
      // Lets the next spend below the cap start a new wait.
      self->_scheduled = false;
      co_return;
    }
    // Until the next ticket is due, or until the game clock moves by itself, which asks again.
    self->_clockMoved = engine::CancellationTokenSource::CreateLinked(token);
    const engine::CancellationToken wake = self->_clockMoved.Token();
    // The wait does not keep the controller alive.
    self.reset();
    engine::Task<bool> wait =
        engine::Delay(engine::WaitDuration(left->TotalSeconds()), engine::TimeKind::Realtime, wake)
            .SuppressCancellation();
    // A cancelled wait has two causes. When the clock moved, the lifetime token is untouched and
    // the loop asks again: with 40 seconds left and a correction of 30 forward, the next wait is
    // about 10. When the lifetime ended, the coroutine stops.
    const bool stopped = co_await wait;
    if (stopped && token.IsCancellationRequested()) co_return;
  }
}

bool PvpTicketsController::TrySpend(const std::string& goal) {
  // Tickets that came due but were not added yet count towards this spend.
  Regenerate();
  // Read before the purchase, because the cap test after it needs the stock as it was: 5 of 5
  // starts the clock now, 3 of 5 leaves a running clock alone.
  const std::int32_t balance = Economy::Get(EItemType::PvpTickets).amount;
  if (balance < 1) {
    if (const auto hud = LocatedService<IBoardHud>())
      hud->NotEnoughCurrencyPopup(OnePvpTicket(), goal);
    else
      engine::Log::Warning("[PvpTicketsController] Not enough PvP tickets for '" + goal + "'.");
    return false;
  }
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = "PvpTickets";
  info->From = "Pvp";
  info->Goal = goal;
  info->MechanicName = EMechanicName::PvpEvent;
  info->MechanicDetail = EMechanicDetail::PvpEvent;
  Economy::Buy(OnePvpTicket(), info);
  // A full stock did not regenerate, so its clock starts at this spend.
  if (_params->HasData() && balance >= _params->Tickets()->MaxCount)
    _storage->SetLastTicketClaimUtc(TimeManager::UtcNow());
  _onTicketsChanged.Raise();
  ScheduleNextRegeneration();
  return true;
}

void PvpTicketsController::Refund(const std::string& goal) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::PvpEvent;
  args.MechanicDetail = EMechanicDetail::PvpEvent;
  args.Goal = goal;
  // No cap is tested here and the claim time is not touched, so the refund itself does not restart
  // the wait for the next ticket.
  Economy::Add(OnePvpTicket(), args);
  _onTicketsChanged.Raise();
  ScheduleNextRegeneration();
}
