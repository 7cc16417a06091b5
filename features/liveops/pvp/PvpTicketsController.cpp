#include "features/liveops/pvp/PvpTicketsController.h"

#include <algorithm>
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
                                         std::shared_ptr<IPvpTicketsStorage> storage)
    : _params(std::move(params)), _storage(std::move(storage)) {}

PvpTicketsController::~PvpTicketsController() { Dispose(); }

void PvpTicketsController::Initialize() {
  Regenerate();
  // Tickets also come and go outside this controller (lootboxes, rewards): a stock that leaves the cap starts
  // its regeneration clock there and then.
  Economy::OnCurrencyEvent.Subscribe(this, [this](const CurrencyEvent& e) {
    if (e.after.type != EItemType::PvpTickets) return;
    OnBalanceChanged(e.before.amount, e.after.amount);
  });
  ScheduleNextRegeneration();
}

void PvpTicketsController::Dispose() {
  Economy::OnCurrencyEvent.UnsubscribeAll(this);
  _lifetime.Cancel();
}

void PvpTicketsController::OnBalanceChanged(std::int32_t before, std::int32_t after) {
  if (!_params->HasData()) return;
  const std::int32_t maximum = _params->Tickets()->MaxCount;
  if (before >= maximum && after < maximum) _storage->SetLastTicketClaimUtc(TimeManager::UtcNow());
  ScheduleNextRegeneration();
}

PvpTicketsController::Regeneration PvpTicketsController::Due(std::int32_t balance, std::int32_t maxCount,
                                                           engine::TimeSpan restoreTime, engine::DateTime lastClaimUtc,
                                                           engine::DateTime nowUtc) {
  if (restoreTime <= engine::TimeSpan() || balance >= maxCount) return {0, balance >= maxCount ? nowUtc : lastClaimUtc};
  if (nowUtc < lastClaimUtc) return {0, nowUtc};
  const std::int64_t intervals = (nowUtc - lastClaimUtc).Ticks() / restoreTime.Ticks();
  const std::int64_t missing = std::int64_t{maxCount} - balance;
  if (intervals >= missing) return {static_cast<std::int32_t>(missing), nowUtc};
  return {static_cast<std::int32_t>(intervals),
          lastClaimUtc + engine::TimeSpan(intervals * restoreTime.Ticks())};
}

void PvpTicketsController::Regenerate() {
  if (!_params->HasData()) return;
  const PvpTicketParams& tickets = *_params->Tickets();
  const std::int32_t balance = Economy::Get(EItemType::PvpTickets).amount;
  const Regeneration due =
      Due(balance, tickets.MaxCount, tickets.RestoreTime, _storage->LastTicketClaimUtc(), TimeManager::UtcNow());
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
  if (Economy::Get(EItemType::PvpTickets).amount >= tickets.MaxCount) return std::nullopt;
  const engine::TimeSpan left = _storage->LastTicketClaimUtc() + tickets.RestoreTime - nowUtc;
  return left < engine::TimeSpan() ? engine::TimeSpan() : left;
}

void PvpTicketsController::ScheduleNextRegeneration() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (_scheduled || !engine::Player::Current() || _lifetime.IsCancellationRequested()) return;
  if (!UntilNextTicket(TimeManager::UtcNow())) return;
  _scheduled = true;
  RegenerateWhenDueAsync(weak_from_this(), _lifetime.Token()).Forget();
}

engine::Task<> PvpTicketsController::RegenerateWhenDueAsync(Weak weak, engine::CancellationToken token) {
  while (true) {
    const auto self = weak.lock();
    if (!self) co_return;
    self->Regenerate();
    const std::optional<engine::TimeSpan> left = self->UntilNextTicket(TimeManager::UtcNow());
    if (!left) {
      self->_scheduled = false;
      co_return;
    }
    const double seconds = std::min(left->TotalSeconds(), LongestWaitSeconds);
    engine::Task<bool> wait =
        engine::Delay(engine::WaitDuration(seconds), engine::TimeKind::Realtime, token).SuppressCancellation();
    if (co_await wait) co_return;
  }
}

bool PvpTicketsController::TrySpend(const std::string& goal) {
  Regenerate();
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
  Economy::Add(OnePvpTicket(), args);
  _onTicketsChanged.Raise();
  ScheduleNextRegeneration();
}
