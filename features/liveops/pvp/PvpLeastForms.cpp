/*
 * Implements the PvP run, points, tickets and refresh rules on top of stored values, the event
 * parameters and the economy. The calendar's events drive the run, whose own events in turn reset
 * the points, and points can be added only while the run is active. Tickets and refreshes keep no
 * timers: what is due or what it costs is worked out from stored UTC times when somebody asks. The
 * run and points classes subscribe in Initialize with handlers that capture this, so Dispose has
 * to run before they are destroyed.
 */
#include "features/liveops/pvp/PvpLeastForms.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "board/IBoardHud.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/task/Task.h"

namespace {

CurrencyContainer OnePvpTicket() { return CurrencyContainer::Currency(Currency(EItemType::PvpTickets, 1)); }

}  // namespace

PvpRunLeastForm::PvpRunLeastForm(std::shared_ptr<IPvpEventParamsProvider> params,
                                 std::shared_ptr<IPvpRunStorage> storage,
                                 std::shared_ptr<IEventsCalendarController> calendar)
    : _params(std::move(params)), _storage(std::move(storage)), _calendar(std::move(calendar)) {}

// Guards each calendar handler, since the calendar reports other events too. An empty id is
// refused even if the parameters' EventId is empty as well.
bool PvpRunLeastForm::IsSeason(const std::string& eventId) const {
  return _params->HasData() && !eventId.empty() && eventId == _params->Run()->EventId;
}

// Compares the stored id with the current parameters, so a run counts as inactive when the
// parameters are absent or name another event.
bool PvpRunLeastForm::IsRunActive() const { return IsSeason(_storage->ActiveEventId()); }

void PvpRunLeastForm::ClearRun() {
  _storage->SetActiveEventId("");
  _storage->SetHasShownStartPopup(false);
}

void PvpRunLeastForm::Initialize() {
  _calendar->OnEventStarted().Subscribe(this, [this](const std::string& eventId) {
    if (!IsSeason(eventId)) return;
    // The id is stored before the event goes out, so listeners already find the run active.
    _storage->SetActiveEventId(eventId);
    _storage->SetHasShownStartPopup(false);
    engine::Log::Info("[PvpRunController] Run '" + eventId + "' started.");
    _onRunStarted.Raise(eventId);
  });
  _calendar->OnEventCompleted().Subscribe(this, [this](const std::string& eventId) {
    if (!IsSeason(eventId)) return;
    // Raised before the run is cleared, so listeners can still read the active id and Add still
    // accepts points.
    _onRunFinished.Raise();
    ClearRun();
  });
  _calendar->OnEventCancelled().Subscribe(this, [this](const std::string& eventId) {
    if (!IsSeason(eventId)) return;
    // Here the run is cleared first, the reverse of completion: listeners to the cancel already
    // see no active run.
    ClearRun();
    _onRunCancelled.Raise();
  });
}

void PvpRunLeastForm::Dispose() {
  _calendar->OnEventStarted().UnsubscribeAll(this);
  _calendar->OnEventCompleted().UnsubscribeAll(this);
  _calendar->OnEventCancelled().UnsubscribeAll(this);
}

PvpPointsLeastForm::PvpPointsLeastForm(std::shared_ptr<IPvpRunController> run,
                                       std::shared_ptr<IPvpPointsStorage> storage,
                                       std::shared_ptr<IPvpEventParamsProvider> params,
                                       engine::di::Lazy<engine::di::Optional<IPvpPassController>> pass)
    : _run(std::move(run)), _storage(std::move(storage)), _params(std::move(params)), _pass(std::move(pass)) {}

// Falls back to 1 whenever parameters, pass or pass plus are missing. The final comparison also
// turns zero, negative and NaN multipliers into 1.
float PvpPointsLeastForm::RewardMultiplier() const {
  if (!_params || !_params->HasData()) return 1.0f;
  const auto& pass = _pass.Value();
  if (!pass || !pass->HasPassPlus()) return 1.0f;
  const float multiplier = _params->Pass()->PremiumPlusRewardMultiplier;
  return multiplier > 0.0f ? multiplier : 1.0f;
}

void PvpPointsLeastForm::Add(std::int32_t amount) {
  if (amount < 1) {
    engine::Log::Warning(
        fmt::format("[{0}] Add called with non-positive amount {1}. Ignored.", "PvpPointsController", amount));
    return;
  }
  if (!_run->IsRunActive()) {
    engine::Log::Warning("[PvpPointsController] Add called while PVP run is not active. Ignored.");
    return;
  }
  // Saturates rather than wrapping past the 32-bit range.
  const std::int64_t total = std::min<std::int64_t>(std::int64_t{_storage->PointsTotal()} + amount, INT32_MAX);
  // The sum is made in 64 bits, so this cast stays in range: 2147483000 + 1000 gives 2147484000
  // and is stored as 2147483647.
  _storage->SetPointsTotal(static_cast<std::int32_t>(total));
  _onPointsChanged.Raise(_storage->PointsTotal());
}

// For example, 1.5 × 3 = 4.5 gives 4 and 1.5 × 5 = 7.5 gives 8 under the default rounding mode.
std::int32_t PvpPointsLeastForm::MultipliedBy(float multiplier, std::int32_t base) {
  const float product = multiplier * static_cast<float>(base);
  return static_cast<std::int32_t>(std::nearbyint(product));
}

// Returns the multiplied amount even when Add ignored it, so the result doesn't tell whether the
// total grew.
std::int32_t PvpPointsLeastForm::AddReward(std::int32_t base) {
  const std::int32_t amount = Multiplied(base);
  Add(amount);
  return amount;
}

void PvpPointsLeastForm::Reset() {
  if (_storage->PointsTotal() == 0) return;
  _storage->SetPointsTotal(0);
  _onPointsChanged.Raise(0);
}

// Completion isn't subscribed to, so the total outlives a finished run until the next start or
// cancel.
void PvpPointsLeastForm::Initialize() {
  _run->OnRunStarted().Subscribe(this, [this](const std::string&) { Reset(); });
  _run->OnRunCancelled().Subscribe(this, [this] { Reset(); });
}

void PvpPointsLeastForm::Dispose() {
  _run->OnRunStarted().UnsubscribeAll(this);
  _run->OnRunCancelled().UnsubscribeAll(this);
}

PvpTicketsLeastForm::PvpTicketsLeastForm(std::shared_ptr<IPvpEventParamsProvider> params,
                                         std::shared_ptr<IPvpTicketsStorage> storage)
    : _params(std::move(params)), _storage(std::move(storage)) {}

// With a cap of 5, a balance of 2, 30 minutes per ticket and a last claim at 10:00, a call at
// 11:10 finds 2 whole intervals: it adds 2 and moves the claim to 11:00, so the odd 10 minutes
// still count. At 11:40 the 3 missing tickets are all due, and the claim becomes the current time.
PvpTicketsLeastForm::Regeneration PvpTicketsLeastForm::Due(std::int32_t balance, std::int32_t maxCount,
                                                           engine::TimeSpan restoreTime, engine::DateTime lastClaimUtc,
                                                           engine::DateTime nowUtc) {
  // Also protects the division below from a zero restore time. A full stock moves the claim to
  // now, so no time is saved up while nothing can be added.
  if (restoreTime <= engine::TimeSpan() || balance >= maxCount) return {0, balance >= maxCount ? nowUtc : lastClaimUtc};
  // If the clock went back behind the last claim, counting restarts from now and nothing is added.
  if (nowUtc < lastClaimUtc) return {0, nowUtc};
  const std::int64_t intervals = (nowUtc - lastClaimUtc).Ticks() / restoreTime.Ticks();
  const std::int64_t missing = std::int64_t{maxCount} - balance;
  if (intervals >= missing) return {static_cast<std::int32_t>(missing), nowUtc};
  return {static_cast<std::int32_t>(intervals),
          lastClaimUtc + engine::TimeSpan(intervals * restoreTime.Ticks())};
}

void PvpTicketsLeastForm::Regenerate() {
  if (!_params->HasData()) return;
  const PvpTicketParams& tickets = *_params->Tickets();
  const std::int32_t balance = Economy::Get(EItemType::PvpTickets).amount;
  const Regeneration due =
      Due(balance, tickets.MaxCount, tickets.RestoreTime, _storage->LastTicketClaimUtc(), TimeManager::UtcNow());
  // Stored even when no ticket is due, because a full stock or a clock set back moves the claim as
  // well.
  if (due.claimUtc != _storage->LastTicketClaimUtc()) _storage->SetLastTicketClaimUtc(due.claimUtc);
  if (due.added <= 0) return;
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Regeneration;
  args.MechanicDetail = EMechanicDetail::PvpEvent;
  Economy::Add(CurrencyContainer::Currency(Currency(EItemType::PvpTickets, due.added)), args);
  _onTicketsChanged.Raise();
}

bool PvpTicketsLeastForm::TrySpend(const std::string& goal) {
  // Tickets that are already due have to be credited first, or a player with an outdated balance
  // of 0 would be refused.
  Regenerate();
  // Read before the purchase, because the full-stock check below needs the balance before
  // spending: with a cap of 5, spending from 5 restarts the clock and spending from 4 doesn't.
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
  return true;
}

// Adds the ticket without looking at MaxCount or the claim time, so a refund can lift the balance
// above the cap.
void PvpTicketsLeastForm::Refund(const std::string& goal) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::PvpEvent;
  args.MechanicDetail = EMechanicDetail::PvpEvent;
  args.Goal = goal;
  Economy::Add(OnePvpTicket(), args);
  _onTicketsChanged.Raise();
}

PvpRefreshLeastForm::PvpRefreshLeastForm(std::shared_ptr<IPvpEventParamsProvider> params,
                                         std::shared_ptr<IPvpRefreshStorage> storage)
    : _params(std::move(params)), _storage(std::move(storage)) {}

// No value means either that the refresh is free or that there are no parameters, so a caller has
// to tell these apart, as TryRefresh does.
std::optional<std::int32_t> PvpRefreshLeastForm::PaidPrice(engine::DateTime nowUtc) const {
  if (!_params->HasData()) return std::nullopt;
  const PvpRefreshParams& refresh = *_params->Refresh();
  if (nowUtc - _storage->LastFreeRefreshUtc() >= refresh.FreeCooldown) return std::nullopt;
  // The stored count belongs to its stored day, so on another day it counts as 0. With default 10,
  // step 5 and maximum 20, the day's prices run 10, 15, 20, 20.
  const std::int32_t paidToday = _storage->PaidRefreshDayUtc() == nowUtc.Date() ? _storage->PaidRefreshesToday() : 0;
  const std::int64_t price = std::int64_t{refresh.PriceDefaultUsd} + std::int64_t{refresh.PriceStepUsd} * paidToday;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::min<std::int64_t>(price, refresh.PriceMaxUsd),
                                                            INT32_MIN, INT32_MAX));
}

bool PvpRefreshLeastForm::TryRefresh() {
  if (!_params->HasData()) return false;
  // One reading of the clock serves both price and day, so a call around midnight can't mix two
  // dates.
  const engine::DateTime now = TimeManager::UtcNow();
  const std::optional<std::int32_t> price = PaidPrice(now);
  if (!price) {
    _storage->SetLastFreeRefreshUtc(now);
  } else {
    const CurrencyContainer cost = CurrencyContainer::USD(*price);
    // Leaves before anything is written or raised, so a refused purchase changes nothing here.
    if (!Economy::CanBuy(cost)) return false;
    auto info = std::make_shared<BuyItemInfo>();
    info->purchaseItemID = "PvpRefresh";
    info->From = "Pvp";
    info->MechanicName = EMechanicName::PvpEvent;
    info->MechanicDetail = EMechanicDetail::PvpEvent;
    Economy::Buy(cost, info);
    // Has to be worked out before the day is overwritten below. A paid refresh doesn't touch the
    // free one's time, so that cooldown keeps running.
    const bool sameDay = _storage->PaidRefreshDayUtc() == now.Date();
    _storage->SetPaidRefreshesToday(sameDay ? _storage->PaidRefreshesToday() + 1 : 1);
    _storage->SetPaidRefreshDayUtc(now.Date());
  }
  _onRefreshGranted.Raise();
  return true;
}
