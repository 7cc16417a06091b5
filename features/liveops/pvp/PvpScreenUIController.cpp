/*
 * Opens the PvP screen through a guarded content load, then feeds its header and passes its clicks
 * on to the tab, fight, refresh and defence controllers. Open and the login history both end in
 * ShowFlow, which loads and wires the view once and reuses it afterwards. Two cancellation sources
 * bound the work: one lasts as long as the controller and stops the opening flows, the other is
 * renewed for each showing and stops the per-second redraw. Close only hides the view, while
 * Dispose ends the flows, detaches the tabs and lets the view go.
 */
#include "features/liveops/pvp/PvpScreenUIController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "content/IDemandLoader.h"
#include "core/ILocalization.h"
#include "core/MFormat.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/eventinfo/IEventInfoWindowController.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpDefenceUIController.h"
#include "features/liveops/pvp/PvpFeature.h"
#include "features/liveops/pvp/PvpScreenTexts.h"
#include "features/liveops/pvp/PvpStartPopupUIController.h"
#include "features/liveops/pvp/PvpTabUIControllers.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"
#include "ui/IViewProvider.h"

PvpScreenUIController::PvpScreenUIController(
    std::shared_ptr<IViewProvider> views, std::shared_ptr<IDemandLoader> demandLoader,
    std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpHistoryController> history,
    std::shared_ptr<PvpAttackTabUIController> attackTab, std::shared_ptr<PvpHistoryTabUIController> historyTab,
    engine::di::Lazy<engine::di::Optional<IPvpPassTabUIController>> passTab,
    std::shared_ptr<PvpStartPopupUIController> startPopup, std::shared_ptr<IPvpDefencePower> defence,
    std::shared_ptr<IPvpRefreshController> refresh, std::shared_ptr<IPvpTicketsStorage> tickets,
    std::shared_ptr<IPvpEventParamsProvider> params, std::shared_ptr<IEventsCalendarController> calendar,
    std::shared_ptr<ILocalization> localization, engine::di::Lazy<IPvpFightController> fight,
    engine::di::Lazy<IEventInfoWindowController> info, EventInfoWindowData infoData,
    engine::di::Lazy<PvpDefenceUIController> defenceSetUp)
    : _views(std::move(views)),
      _demandLoader(std::move(demandLoader)),
      _run(std::move(run)),
      _history(std::move(history)),
      _attackTab(std::move(attackTab)),
      _historyTab(std::move(historyTab)),
      _passTabLazy(std::move(passTab)),
      _startPopup(std::move(startPopup)),
      _defence(std::move(defence)),
      _refresh(std::move(refresh)),
      _tickets(std::move(tickets)),
      _params(std::move(params)),
      _calendar(std::move(calendar)),
      _localization(std::move(localization)),
      _fight(std::move(fight)),
      _info(std::move(info)),
      _infoData(std::move(infoData)),
      _defenceSetUp(std::move(defenceSetUp)) {}

PvpScreenUIController::~PvpScreenUIController() { Dispose(); }

// Starts the flow without waiting for it, so the caller gets no result and failures appear only in
// the log.
void PvpScreenUIController::Open(EPvpScreenTab tab) {
  if (_disposed) return;
  engine::Task<> opening = OpenFlow(this, tab, _lifetime->Token());
  opening.Forget();
}

engine::Task<> PvpScreenUIController::OpenFlow(PvpScreenUIController* self, EPvpScreenTab tab,
                                               engine::CancellationToken token) {
  // ShowFlow is handed over as a callback, so the loader decides when it runs relative to the
  // content load.
  std::function<engine::Task<>()> show = [self, tab, token] { return ShowFlow(self, tab, token); };
  engine::Task<> guarded = self->_demandLoader->OpenGuardedAsync(PvpFeature::Labels(), std::move(show));
  try {
    co_await guarded;
  } catch (const std::exception& error) {
    // The error stops here because the task was forgotten and no caller could catch it.
    engine::Log::Error(std::string("[PvpScreenUIController] The PvP screen could not be opened: ") + error.what());
  }
}

engine::Task<> PvpScreenUIController::ShowFlow(PvpScreenUIController* self, EPvpScreenTab tab,
                                               engine::CancellationToken token) {
  if (!self->_view) {
    engine::Task<PvpScreenView*> loading = self->_views->GetAsync<PvpScreenView>();
    PvpScreenView* loaded = co_await loading;
    // The token is tested before self is used again, since Dispose, also called by the destructor,
    // cancels it while the load is pending.
    if (token.IsCancellationRequested()) co_return;
    if (!loaded) {
      engine::Log::Error("[PvpScreenUIController] The PvP screen view could not be loaded.");
      co_return;
    }
    // Tested a second time because two opens can wait on the load together; wiring twice would
    // subscribe each click twice and start two fights from one tap.
    if (!self->_view) self->Wire(loaded);
  }
  // Completes when the popup is closed, or at once when none is due, so the screen never appears
  // under it.
  engine::Task<bool> popup = self->_startPopup->ShowOnceAsync();
  co_await popup;
  if (token.IsCancellationRequested() || !self->_view) co_return;
  PvpScreenView* view = self->_view.get();
  const PvpScreenTabEntry* entry = view->Entry(tab);
  // A tab the screen does not offer, or one still locked, opens the Fight page instead.
  if (!entry || (entry->Button && !entry->Button->interactable())) tab = EPvpScreenTab::Fight;
  self->SelectTab(tab);
  self->Redraw();
  // Read before Show, which would make the answer true in every case.
  const bool wasOpen = view->IsVisible();
  view->Show();
  engine::Log::Info("[PvpScreenUIController] Open " + engine::Enum::ToString(tab));
  // An open screen only changes tab and header; its redraw loop is still running, and a second one
  // would double the redraws.
  if (wasOpen) co_return;
  // A fresh source for each showing, because Close cancelled the previous one and a cancelled
  // source cannot be used again.
  self->_showing = std::make_unique<engine::CancellationTokenSource>();
  engine::Ref<PvpScreenView> shown = self->_view;
  std::function<bool()> open = [shown] { return shown && shown->IsVisible(); };
  std::function<void()> redraw = [self] { self->Redraw(); };
  engine::Task<> ticking = pvp_screen_texts::RedrawEverySecondAsync(open, redraw, self->_showing->Token());
  ticking.Forget();
}

// Runs once for a loaded view. The handlers capture this, so Dispose has to remove them or tear
// the view down.
void PvpScreenUIController::Wire(PvpScreenView* view) {
  _view = view;
  view->OnTabClicked().Subscribe(this, [this](EPvpScreenTab tab) { SelectTab(tab); });
  view->OnCloseClicked().Subscribe(this, [this] { Close(); });
  view->OnInfoClicked().Subscribe(this, [this] { _info.Value()->Show(_infoData); });
  view->OnDefenceClicked().Subscribe(this, [this] { OpenDefenceSetUp(); });
  view->OnRefreshClicked().Subscribe(this, [this] {
    // The result is not needed: the header is redrawn either way and shows the price that now
    // applies.
    _refresh->TryRefresh();
    Redraw();
  });
  _attackTab->Attach(view->AttackTab());
  _attackTab->OnOpponentSelected().Subscribe(this, [this](const std::string& id) { StartFight(id, false); });
  _historyTab->Attach(view->HistoryTab());
  _historyTab->OnRevengeSelected().Subscribe(this, [this](const std::string& id) { StartFight(id, true); });
  view->SetTabLocked(EPvpScreenTab::League, true);
  // Resolved only now, and may be empty because the pass is optional. The tab unlocks only when
  // both the pass controller and its page in the view exist.
  _passTab = _passTabLazy.Value();
  const bool passAttached = _passTab && view->PassTab();
  if (passAttached) _passTab->Attach(view->PassTab());
  view->SetTabLocked(EPvpScreenTab::Pass, !passAttached);
}

void PvpScreenUIController::SelectTab(EPvpScreenTab tab) {
  if (!_view) return;
  _view->SelectTab(tab);
  // Marked as seen before the count is read below, so the notification reflects this visit.
  if (tab == EPvpScreenTab::History) _history->MarkSeen();
  if (tab == EPvpScreenTab::Pass && _passTab && _view->PassTab()) _passTab->Redraw();
  _view->SetTabNotification(EPvpScreenTab::History, _history->NewCount() > 0);
}

void PvpScreenUIController::StartFight(const std::string& opponentId, bool revenge) {
  const std::shared_ptr<IPvpFightController> fight = _fight.Value();
  const bool started = revenge ? fight->StartRevenge(opponentId) : fight->StartFight(opponentId);
  // A fight that did not start leaves the screen open, so the player can choose again.
  if (started) Close();
}

void PvpScreenUIController::OpenDefenceSetUp() {
  if (_defenceSetUp.Value()->Open()) Close();
}

void PvpScreenUIController::Close() {
  // Stops the redraw loop during its wait; the view itself is kept for the next opening.
  if (_showing) _showing->Cancel();
  if (_view) _view->Hide();
}

bool PvpScreenUIController::IsOpen() const { return _view && _view->IsVisible(); }

PvpScreenData PvpScreenUIController::BuildData() const {
  PvpScreenData data;
  data.TimerText = pvp_screen_texts::RunTimer(*_calendar, *_run);
  data.DefencePowerText = MFormat::Quantity(_defence->Edps());
  const engine::DateTime now = TimeManager::UtcNow();
  const std::int32_t held = Economy::Get(EItemType::PvpTickets).amount;
  const PvpTicketParams* tickets = _params->HasData() ? _params->Tickets() : nullptr;
  // Without parameters the maximum is 0, so 3 held tickets read "3/0" and no timer is shown.
  const std::int32_t maximum = tickets ? tickets->MaxCount : 0;
  data.TicketsText = fmt::format("{0}/{1}", held, maximum);
  if (tickets && held < maximum) {
    // Counts from the last claim: claimed at 12:00 with a restore time of 30 minutes, at 12:10 it
    // shows 20 minutes. A moment already past is clamped to 0. At or above the maximum the timer
    // text stays empty.
    const engine::TimeSpan left = _tickets->LastTicketClaimUtc() + tickets->RestoreTime - now;
    data.TicketsTimerText = MFormat::Time(static_cast<int>(std::max(0.0, left.TotalSeconds())));
  }
  // No price means the next refresh is free, so the localized free caption replaces the number.
  const std::optional<std::int32_t> price = _refresh->PaidPrice(now);
  data.RefreshPriceText =
      price ? fmt::format("{0}", *price) : _localization->Get(pvp_screen_texts::FreeRefreshKey);
  return data;
}

void PvpScreenUIController::Redraw() {
  // The disposed check covers a tick or click that arrives after Dispose.
  if (_view && !_disposed) _view->Draw(BuildData());
}

// The loader's callback returns no value, so the result goes out through the pointer. It points
// into the frame of LoginHistoryFlow, which stays suspended until this finishes.
engine::Task<> PvpScreenUIController::ShowAndReport(PvpScreenUIController* self, engine::CancellationToken token,
                                                    bool* shown) {
  engine::Task<> showing = ShowFlow(self, EPvpScreenTab::History, token);
  co_await showing;
  *shown = self->IsOpen();
}

engine::Task<bool> PvpScreenUIController::ShowLoginHistoryAsync() {
  return LoginHistoryFlow(this, _lifetime->Token());
}

engine::Task<bool> PvpScreenUIController::LoginHistoryFlow(PvpScreenUIController* self,
                                                           engine::CancellationToken token) {
  // Leaves before any content is loaded when there is no active run or no new history entry.
  if (self->_disposed || !self->_run->IsRunActive() || self->_history->NewCount() == 0) co_return false;
  // Set before the screen is shown, so the History page is already in login mode when it appears.
  self->_historyTab->SetLoginMode(true);
  bool shown = false;
  bool* reported = &shown;
  std::function<engine::Task<>()> show = [self, token, reported] { return ShowAndReport(self, token, reported); };
  try {
    engine::Task<> guarded = self->_demandLoader->OpenGuardedAsync(PvpFeature::Labels(), std::move(show));
    co_await guarded;
    // ShowFlow can end without showing, for example when the view fails to load; waiting is only
    // useful for a screen that came up.
    if (shown) {
      std::function<bool()> closed = [self] { return !self->IsOpen(); };
      engine::Wait wait = engine::WaitUntil(closed, token);
      co_await wait;
    }
  } catch (const engine::OperationCanceled&) {
    co_return false;
  }
  // Reached after the screen closes or when it never showed, so a later normal opening does not
  // inherit login mode.
  self->_historyTab->SetLoginMode(false);
  co_return shown;
}

void PvpScreenUIController::Dispose() {
  if (_disposed) return;
  // Set first, so a nested or repeated call, such as the one from the destructor, returns at once.
  _disposed = true;
  _lifetime->Cancel();
  if (_showing) _showing->Cancel();
  // The tab controllers are shared and may outlive this object, so handlers that capture it must
  // go.
  _attackTab->OnOpponentSelected().UnsubscribeAll(this);
  _historyTab->OnRevengeSelected().UnsubscribeAll(this);
  _attackTab->Detach();
  _historyTab->Detach();
  // Null until Wire has run, and also when there is no pass.
  if (_passTab) _passTab->Detach();
  if (_view) _view->Teardown();
  _view = nullptr;
}
