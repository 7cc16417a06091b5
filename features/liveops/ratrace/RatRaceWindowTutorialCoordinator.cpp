/*
 * Starts the window's tutorials from the events of the window, race and stage controllers. Each
 * showing runs either the hard tutorial or the soft tips, depending on a stored flag, and a
 * showing that runs the hard one gives no soft tips. The delayed milestone tip has its own
 * cancellation source, so it can be called off alone, while the lifetime token covers the other
 * tasks. Initialize has to run before any event is heard.
 */
#include "features/liveops/ratrace/RatRaceWindowTutorialCoordinator.h"

#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"

RatRaceWindowTutorialCoordinator::RatRaceWindowTutorialCoordinator(
    std::shared_ptr<IRatRaceWindowController> windowController, std::shared_ptr<IRatRaceController> ratRaceController,
    std::shared_ptr<IRatRaceStageController> stageController,
    std::shared_ptr<IRatRaceTooltipController> tooltipController, std::shared_ptr<IRatRaceStorage> storage,
    std::shared_ptr<IRatRacePersonalProgressController> personalController, std::shared_ptr<IViewProvider> viewProvider)
    : _windowController(std::move(windowController)),
      _ratRaceController(std::move(ratRaceController)),
      _stageController(std::move(stageController)),
      _tooltipController(std::move(tooltipController)),
      _storage(std::move(storage)),
      _personalController(std::move(personalController)),
      _viewInit("RatRaceWindowTutorialCoordinator", std::move(viewProvider)) {}

RatRaceWindowTutorialCoordinator::~RatRaceWindowTutorialCoordinator() { Dispose(); }

// Subscribes once; a second call, or a call after Dispose, does nothing.
void RatRaceWindowTutorialCoordinator::Initialize() {
  if (_initialized || _disposed) return;
  _initialized = true;
  _windowController->OnWindowShown().Subscribe(this, [this](const std::string& id) {
    // The id is copied into the task, which may still be running after the event's own string is
    // gone.
    engine::Task<> run = RunTutorials(this, id, _lifetime.Token());
    run.Forget();
  });
  _windowController->OnWindowClosed().Subscribe(this, [this](const std::string&) { CancelPendingTip(); });
  _ratRaceController->OnStageCompleted().Subscribe(this, [this](const std::string&) {
    engine::Task<> check = OnStageCompletedFlow(this, _lifetime.Token());
    check.Forget();
  });
  // Only remembered here and kept in memory; the tip itself waits for the next showing that
  // reaches SoftTips.
  _stageController->OnStageRestarted().Subscribe(this, [this](const std::string&) { _newStage = true; });
}

void RatRaceWindowTutorialCoordinator::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Comes first, so flows waiting for the view find a cancelled token and don't touch this object
  // again.
  _lifetime.Cancel();
  // The event subscriptions exist only after Initialize, so there is nothing to remove without it.
  if (_initialized) {
    _windowController->OnWindowShown().UnsubscribeAll(this);
    _windowController->OnWindowClosed().UnsubscribeAll(this);
    _ratRaceController->OnStageCompleted().UnsubscribeAll(this);
    _stageController->OnStageRestarted().UnsubscribeAll(this);
  }
  if (_view) _view->OnShowInfoClicked().UnsubscribeAll(this);
  CancelPendingTip();
}

// Cancelling ends the tip's task at its delay; dropping the source then makes
// IsMilestoneTipPending false. Does nothing when no tip is pending.
void RatRaceWindowTutorialCoordinator::CancelPendingTip() {
  if (_pendingTip) _pendingTip->Cancel();
  _pendingTip.reset();
}

engine::Task<RatRaceWindowView*> RatRaceWindowTutorialCoordinator::InitializeView(
    RatRaceWindowTutorialCoordinator* self, engine::CancellationToken token) {
  // The token is tested before `self` is touched after every wait: disposal cancels it first.
  engine::Task<RatRaceUiRootView*> get = self->_viewInit.GetAsync();
  RatRaceUiRootView* root = co_await get;
  if (token.IsCancellationRequested()) co_return nullptr;
  // Binds once, so pressing info has a single handler however many showings come through here. The
  // press calls off the pending milestone tip.
  if (root && !self->_view && root->MainWindow()) {
    self->_view = root->MainWindow();
    self->_view->OnShowInfoClicked().Subscribe(self, [self] { self->CancelPendingTip(); });
  }
  co_return self->_view.get();
}

engine::Task<> RatRaceWindowTutorialCoordinator::OnStageCompletedFlow(RatRaceWindowTutorialCoordinator* self,
                                                                      engine::CancellationToken token) {
  engine::Task<RatRaceWindowView*> init = InitializeView(self, token);
  RatRaceWindowView* view = co_await init;
  if (token.IsCancellationRequested()) co_return;
  // A stage that ends while the window is on screen leaves the tip running; a missing view counts
  // as hidden.
  if (!view || !view->IsVisible()) self->CancelPendingTip();
}

engine::Task<> RatRaceWindowTutorialCoordinator::RunTutorials(RatRaceWindowTutorialCoordinator* self,
                                                              std::string eventId, engine::CancellationToken token) {
  engine::Task<RatRaceWindowView*> init = InitializeView(self, token);
  RatRaceWindowView* view = co_await init;
  if (token.IsCancellationRequested()) co_return;
  if (!view) {
    engine::Log::Warning("[RatRaceWindowTutorialCoordinator] Main window view unavailable (offline?), tutorials skipped.");
    co_return;
  }
  if (!self->_storage->IsHardTutorialCompleted()) {
    engine::Task<> hard = HardTutorial(self, token);
    co_await hard;
    co_return;
  }
  self->SoftTips(eventId);
}

// The first tooltip appears at once and the second after the delay. Disposal in between ends the
// task without storing the flag, so the tutorial starts from its first tooltip at a later showing.
engine::Task<> RatRaceWindowTutorialCoordinator::HardTutorial(RatRaceWindowTutorialCoordinator* self,
                                                              engine::CancellationToken token) {
  self->_tooltipController->ShowHardMain1();
  try {
    engine::Wait wait = engine::Delay(TooltipDelaySeconds, token);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  if (token.IsCancellationRequested()) co_return;
  self->_tooltipController->ShowHardMain2();
  if (self->_view) {
    self->_view->SetCloseButtonVisible(true);
    self->_view->SetInfoButtonEnabled(true);
  }
  // Stored last, once both tooltips were requested and the buttons are available.
  self->_storage->SetHardTutorialCompleted(true);
}

// Both tips can come from one showing: the new-stage tip immediately and the milestone tip after
// its delay.
void RatRaceWindowTutorialCoordinator::SoftTips(const std::string& eventId) {
  if (!_storage->IsSoftTutorialStageRestartCompleted() && _newStage) {
    // Cleared together with storing the flag, so the tip is spent both for this launch and for
    // later ones.
    _newStage = false;
    _tooltipController->ShowSoftStageRestarted();
    _storage->SetSoftTutorialStageRestartCompleted(true);
  }
  // The milestone tip needs two things: it was never shown before, and this event's goal points
  // are collected at this showing.
  if (_storage->IsSoftTutorialMilestoneCompleted() || !_personalController->IsGoalPointsCollected(eventId)) return;
  // A redraw raises the shown event again, so an earlier countdown is replaced instead of doubled.
  // With showings at 0 and 4 seconds, the tip comes once, at 10.
  CancelPendingTip();
  _pendingTip = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> tip = MilestoneTip(this, _pendingTip->Token());
  tip.Forget();
}

// Takes the pending tip's token rather than the lifetime one, so closing the window or pressing
// info is enough to stop it.
engine::Task<> RatRaceWindowTutorialCoordinator::MilestoneTip(RatRaceWindowTutorialCoordinator* self,
                                                              engine::CancellationToken token) {
  // The pending tip's token is cancelled by disposal too, before `self` goes.
  try {
    engine::Wait wait = engine::Delay(TooltipDelaySeconds, token);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  if (token.IsCancellationRequested()) co_return;
  // Emptied before the tooltip is shown, so the tip no longer counts as pending and a later close
  // has nothing to cancel.
  self->_pendingTip.reset();
  self->_tooltipController->ShowSoftMilestoneComplete();
  // Stored only when the tip was really requested; a cancelled one may come again at a later
  // showing.
  self->_storage->SetSoftTutorialMilestoneCompleted(true);
}
