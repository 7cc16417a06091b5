/*
 * Drives the raid button of the HUD from a coroutine that waits for the HUD, then binds the tap
 * and applies the stored flags. Showing the button starts a second coroutine that rewrites the
 * timer text, and hiding it cancels that one. Both coroutines are forgotten, so they check a
 * shared flag, cleared on disposal, before they touch the controller again.
 */
#include "features/raids/RaidButtonController.h"

#include <functional>
#include <utility>

#include "core/ITimeProvider.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/ui/RaidButtonView.h"

RaidButtonController::RaidButtonController(std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<IRaidHud> hud)
    : _timeProvider(std::move(timeProvider)), _hud(std::move(hud)) {}

RaidButtonController::~RaidButtonController() { Dispose(); }

void RaidButtonController::Initialize() {
  engine::Task<> binding = BindView();
  binding.Forget();
}

void RaidButtonController::Dispose() {
  *_alive = false;
  _onButtonClicked.Clear();
  StopCountdown();
  _disposables.Dispose();
}

engine::Task<> RaidButtonController::BindView() {
  auto alive = _alive;
  // The flag is tested first, so a disposed controller ends the wait without its members being
  // read.
  std::function<bool()> hudExists = [this, alive] { return !*alive || (_hud && _hud->HudExists()); };
  engine::Wait waitHud = engine::WaitUntil(hudExists);
  co_await waitHud;
  if (!*alive) co_return;
  RaidButtonView* view = _hud->GetRaidButtonView();
  if (!view) {
    engine::Log::Error("[RaidButtonController] No raid button view found!");
    co_return;
  }
  _view = engine::Ref<RaidButtonView>(view);
  std::function<void()> tap = [this, alive] {
    if (*alive) _onButtonClicked();
  };
  view->BindClick(std::move(tap), _disposables);
  // The setters only store their flag while there is no view, so both are replayed here; a visible
  // button starts its countdown at this point.
  SetVisible(_visible);
  SetActiveState(_active);
}

void RaidButtonController::SetVisible(bool visible) {
  _visible = visible;
  if (!_view) return;
  _view->SetVisible(visible);
  if (visible)
    StartCountdown();
  else
    StopCountdown();
}

void RaidButtonController::SetActiveState(bool active) {
  _active = active;
  if (!_view) return;
  _view->SetActiveState(active);
  _view->SetNotificationDotVisible(active);
  _view->SetInteractable(active);
}

void RaidButtonController::StartCountdown() {
  // Ends the former loop first, so repeated SetVisible(true) calls leave one loop running.
  StopCountdown();
  _countdown = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> running = RunCountdown(this, _alive, _countdown->Token());
  running.Forget();
}

void RaidButtonController::StopCountdown() {
  if (!_countdown) return;
  // Cancelling wakes the pending delay with OperationCanceled, which the loop takes as its normal
  // end.
  _countdown->Cancel();
  _countdown.reset();
}

engine::Task<> RaidButtonController::RunCountdown(RaidButtonController* self, std::shared_ptr<bool> alive,
                                                  engine::CancellationToken token) {
  while (*alive && !token.IsCancellationRequested()) {
    if (!self->_view) co_return;
    // Without a provider the text shows a zero span.
    const engine::TimeSpan left = self->_timerProvider ? self->_timerProvider() : engine::TimeSpan();
    if (self->_timeProvider) self->_view->SetTimerText(self->_timeProvider->FormatTimerString(left));
    try {
      engine::Wait step = engine::Delay(CountdownStepMs, engine::TimeKind::Realtime, token);
      co_await step;
    } catch (const engine::OperationCanceled&) {
      co_return;
    }
  }
}
