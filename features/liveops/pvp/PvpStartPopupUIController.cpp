/*
 * Shows the start popup for an active run and keeps the caller waiting until it is closed. The
 * stored mark, not a member, decides whether the popup is still due, so clearing the run makes it
 * due again. The view is loaded on first use and kept, and one lifetime token ends the load, the
 * timer and the wait on Dispose.
 */
#include "features/liveops/pvp/PvpStartPopupUIController.h"

#include <functional>
#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/eventinfo/IEventInfoWindowController.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpScreenTexts.h"
#include "features/liveops/pvp/ui/PvpPopupViews.h"
#include "ui/IViewProvider.h"

PvpStartPopupUIController::PvpStartPopupUIController(std::shared_ptr<IViewProvider> views,
                                                     std::shared_ptr<IPvpRunController> run,
                                                     std::shared_ptr<IPvpRunStorage> runStorage,
                                                     std::shared_ptr<IPvpEventParamsProvider> params,
                                                     std::shared_ptr<IEventsCalendarController> calendar,
                                                     engine::di::Lazy<IEventInfoWindowController> info,
                                                     EventInfoWindowData infoData)
    : _views(std::move(views)),
      _run(std::move(run)),
      _runStorage(std::move(runStorage)),
      _params(std::move(params)),
      _calendar(std::move(calendar)),
      _info(std::move(info)),
      _infoData(std::move(infoData)) {}

PvpStartPopupUIController::~PvpStartPopupUIController() { Dispose(); }

std::optional<DromakCardDrawerData> PvpStartPopupUIController::PrizeCard(const IPvpEventParamsProvider& params) {
  // An id of 0 or below means the run has no main prize.
  if (!params.HasData() || params.Run()->MainPrizeDromakId <= 0) return std::nullopt;
  DromakCardDrawerData card;
  card.DromakCard.ID = params.Run()->MainPrizeDromakId;
  card.DromakCard.level = 1;
  card.DromakCard.rank = 1;
  return card;
}

engine::Task<bool> PvpStartPopupUIController::ShowOnceAsync() { return ShowFlow(this, _lifetime->Token()); }

engine::Task<bool> PvpStartPopupUIController::ShowFlow(PvpStartPopupUIController* self,
                                                       engine::CancellationToken token) {
  if (self->_disposed || !self->_run->IsRunActive() || self->_runStorage->HasShownStartPopup()) co_return false;
  if (!self->_view) {
    engine::Task<PvpStartPopupView*> loading = self->_views->GetAsync<PvpStartPopupView>();
    PvpStartPopupView* loaded = co_await loading;
    // Checked before self is used again, as Dispose may have run during the load.
    if (token.IsCancellationRequested()) co_return false;
    if (!loaded) {
      engine::Log::Error("[PvpStartPopupUIController] The PvP start popup view could not be loaded.");
      co_return false;
    }
    self->_view = loaded;
    // Subscribed only on the first load, because the kept view would otherwise open the info
    // window once per earlier showing.
    loaded->OnInfoClicked().Subscribe(self, [self] { self->_info.Value()->Show(self->_infoData); });
  }
  PvpStartPopupView* view = self->_view.get();
  const std::optional<DromakCardDrawerData> prize = PrizeCard(*self->_params);
  // The pointer refers to the local optional above; null tells the view there is no prize.
  view->DrawPrize(prize ? &*prize : nullptr);
  // Drawn before Show, since the loop's first redraw comes a second later and the timer would be
  // stale until then.
  self->Redraw();
  view->Show();
  // Marked only after Show, so a failed load leaves the popup due. Marking before the wait keeps a
  // second call from showing it again while it is open.
  self->_runStorage->SetHasShownStartPopup(true);
  std::function<bool()> open = [popup = self->_view] { return popup && popup->IsVisible(); };
  std::function<void()> redraw = [self] { self->Redraw(); };
  engine::Task<> ticking = pvp_screen_texts::RedrawEverySecondAsync(open, redraw, token);
  ticking.Forget();
  try {
    engine::Ref<PvpStartPopupView> shown = self->_view;
    // A view that is gone also counts as closed, so the wait cannot hang on it.
    std::function<bool()> closed = [shown] { return !shown || !shown->IsVisible(); };
    engine::Wait wait = engine::WaitUntil(closed, token);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    // Dispose ended the wait; the shown mark stays stored.
    co_return false;
  }
  co_return true;
}

void PvpStartPopupUIController::Redraw() {
  if (!_view) return;
  PvpStartPopupData data;
  data.TimerText = pvp_screen_texts::RunTimer(*_calendar, *_run);
  _view->Draw(data);
}

void PvpStartPopupUIController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Cancelled before the view is dropped, so the timer loop and a pending wait both end.
  _lifetime->Cancel();
  _view = nullptr;
}
