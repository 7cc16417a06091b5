/*
 * Loads the PvP button in the background, places it in its HUD slot and redraws it every second.
 * Initialize starts one flow that waits for the game to be ready, retries the view until it
 * arrives, claims the slot and then ticks until Dispose cancels the token. The flow works on a raw
 * pointer to the controller, so after a wait the token has to be tested before that pointer is
 * used.
 */
#include "features/liveops/pvp/PvpWidgetController.h"

#include <functional>
#include <utility>

#include "core/RetryBackoff.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/PvpScreenTexts.h"
#include "features/liveops/pvp/ui/PvpPopupViews.h"
#include "player/IGameReadiness.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

PvpWidgetController::PvpWidgetController(std::shared_ptr<IWidgetSlotsController> slots,
                                         std::shared_ptr<IViewProvider> views, std::shared_ptr<IPvpRunController> run,
                                         std::shared_ptr<IPvpHistoryController> history,
                                         std::shared_ptr<IEventsCalendarController> calendar,
                                         engine::di::Lazy<IPvpScreenUIController> screen,
                                         std::shared_ptr<IGameReadiness> readiness)
    : _slots(std::move(slots)),
      _views(std::move(views)),
      _run(std::move(run)),
      _history(std::move(history)),
      _calendar(std::move(calendar)),
      _screen(std::move(screen)),
      _readiness(std::move(readiness)) {}

PvpWidgetController::~PvpWidgetController() { Dispose(); }

void PvpWidgetController::Initialize() {
  if (_started || _disposed) return;
  _started = true;
  engine::Task<> loading = LoadFlow(this, _lifetime->Token());
  loading.Forget();
}

engine::Task<> PvpWidgetController::LoadFlow(PvpWidgetController* self, engine::CancellationToken token) {
  IGameReadiness* readiness = self->_readiness.get();
  try {
    // Without a readiness service, which is optional, the condition holds from the start.
    engine::Wait ready = engine::WaitUntil([readiness] { return !readiness || readiness->IsGameReady(); }, token);
    co_await ready;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  std::shared_ptr<IViewProvider> views = self->_views;
  // The attempt owns the view provider itself, so a retry does not go through the controller.
  std::function<engine::Task<PvpWidgetView*>()> attempt = [views] { return views->GetAsync<PvpWidgetView>(); };
  std::function<bool()> aborted = [token] { return token.IsCancellationRequested(); };
  engine::Task<PvpWidgetView*> loading = RetryBackoff::UntilNotNull<PvpWidgetView*>(
      std::move(attempt), RetryBackoff::BackgroundMaxDelaySeconds, aborted, token);
  PvpWidgetView* view = co_await loading;
  if (token.IsCancellationRequested() || !view) co_return;
  if (!self->_slots->TryPlace(SlotId, &view->transform())) co_return;
  // Remembered only after the slot was won, so Dispose does not remove a slot this controller
  // failed to get.
  self->_view = view;
  view->OnClicked().Subscribe(self, [self] { self->_screen.Value()->Open(EPvpScreenTab::Fight); });
  self->Redraw();
  std::function<bool()> alive = [token] { return !token.IsCancellationRequested(); };
  std::function<void()> redraw = [self] { self->Redraw(); };
  engine::Task<> ticking = pvp_screen_texts::RedrawEverySecondAsync(alive, redraw, token);
  co_await ticking;
}

PvpWidgetData PvpWidgetController::BuildData() const {
  PvpWidgetData data;
  data.TimerText = pvp_screen_texts::RunTimer(*_calendar, *_run);
  data.HasNotification = _history->NewCount() >= 1;
  return data;
}

void PvpWidgetController::Redraw() {
  if (!_view || _disposed) return;
  const bool active = _run->IsRunActive();
  // The tick goes on while no run is active, so a run that starts later brings the button back at
  // a following tick.
  _slots->SetActive(SlotId, active);
  if (!active) {
    _view->Hide();
    return;
  }
  _view->Show();
  _view->Draw(BuildData());
}

void PvpWidgetController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Cancelled before the view is torn down, so the flow does not go on redrawing a view that was
  // taken apart.
  _lifetime->Cancel();
  if (_view) {
    _view->Teardown();
    _slots->Remove(SlotId);
  }
  _view = nullptr;
}
