/*
 * Drives the main race window and the reward window that follows a finished stage. Show records
 * the current event and starts two detached tasks, one binding the countdown and one building and
 * drawing the data. Hide undoes this and raises the closed event, which is also what ends a
 * waiting ShowAsync. The stage completion flow plays one last draw, hides the main window, shows
 * the reward window and waits until OnContinue grants the reward. The flows share _currentEventId,
 * _rewardFlow and _hides, which can change during any wait, and Dispose cancels the token they
 * test on resuming.
 */
#include "features/liveops/ratrace/RatRaceWindowController.h"

#include <exception>
#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/liveops/ratrace/RatRaceCountdown.h"
#include "features/liveops/ratrace/ui/RatRaceRewardWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"

namespace {

constexpr const char* kRatRaceWindowNullId = "RatRaceWindowController: 'eventId' cannot be null.";

}  // namespace

// The view provider goes only to the root loader; no view is requested until a flow calls
// InitializeViews.
RatRaceWindowController::RatRaceWindowController(
    std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IRatRaceController> race,
    std::shared_ptr<IEventsCalendarController> calendar, std::shared_ptr<IRatRaceStageController> stages,
    std::shared_ptr<IRatRaceMainWindowBuildHelper> buildHelper, std::shared_ptr<IRatRaceRewardController> rewards,
    std::shared_ptr<IRatRacePersonalProgressController> personal,
    std::shared_ptr<IEventInfoWindowController> eventInfo, std::shared_ptr<IViewProvider> views,
    std::shared_ptr<IBlockingUiState> blocking, EventInfoWindowData infoData)
    : _storage(std::move(storage)),
      _race(std::move(race)),
      _calendar(std::move(calendar)),
      _stages(std::move(stages)),
      _buildHelper(std::move(buildHelper)),
      _rewards(std::move(rewards)),
      _personal(std::move(personal)),
      _eventInfo(std::move(eventInfo)),
      _blocking(std::move(blocking)),
      _infoData(std::move(infoData)),
      _root("RatRaceWindowController", std::move(views)) {
  // Both subscriptions are keyed by this controller, so Dispose can drop them with UnsubscribeAll.
  // They make the runner points cache follow the race: refreshed on resume, cleared on removal.
  _race->OnEventResumed().Subscribe(this, [this](const std::string& id) { _buildHelper->RefreshRunnerPointsCache(id); });
  _race->OnEventRemoved().Subscribe(this, [this](const std::string& id) { _buildHelper->ClearRunnerPointsCache(id); });
}

RatRaceWindowController::~RatRaceWindowController() { Dispose(); }

// Runs once, whether called by the owner or by the destructor.
void RatRaceWindowController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Cancelled before the completion source below, so a flow woken by that source or by a view load
  // finds its token already cancelled and leaves the controller alone.
  _lifetime.Cancel();
  // A stage completion still waiting for the continue button would otherwise never end. The source
  // leaves the field before it is cancelled, so nothing that runs in response finds it there.
  if (_stageCompletion) {
    const engine::TaskCompletionSource<> source = std::move(*_stageCompletion);
    _stageCompletion.reset();
    source.TrySetCanceled();
  }
  // Releases the blocking id even when the window was never hidden, so popups waiting on it are
  // not held back by a controller that is gone.
  if (_blocking) _blocking->SetOpen(BlockingId, false);
  _race->OnEventResumed().UnsubscribeAll(this);
  _race->OnEventRemoved().UnsubscribeAll(this);
  if (_view) {
    _view->OnClaimMilestoneClicked().UnsubscribeAll(this);
    _view->OnCloseClicked().UnsubscribeAll(this);
    _view->OnShowInfoClicked().UnsubscribeAll(this);
  }
  if (_rewardView) _rewardView->OnContinueClicked().UnsubscribeAll(this);
  _onWindowClosed.Clear();
  _onWindowShown.Clear();
}

// Loads the shared root and binds each window the first time it is found. One Show starts two
// flows that both come through here; the null tests let the first to resume subscribe and the
// second skip, so a click is handled once. The result speaks for the main window only: it is true
// even if the reward window is missing.
engine::Task<bool> RatRaceWindowController::InitializeViews(RatRaceWindowController* self,
                                                            engine::CancellationToken token) {
  // The token is tested before `self` is touched after every wait: the controller may be gone by then.
  engine::Task<RatRaceUiRootView*> get = self->_root.GetAsync();
  RatRaceUiRootView* root = co_await get;
  if (token.IsCancellationRequested()) co_return false;
  if (root && !self->_view && root->MainWindow()) {
    self->_view = root->MainWindow();
    self->_view->OnClaimMilestoneClicked().Subscribe(self, [self] { self->OnClaim(); });
    self->_view->OnCloseClicked().Subscribe(self, [self] { self->Hide(); });
    self->_view->OnShowInfoClicked().Subscribe(self, [self] { self->OnInfo(); });
  }
  if (root && !self->_rewardView && root->RewardWindow()) {
    self->_rewardView = root->RewardWindow();
    self->_rewardView->OnContinueClicked().Subscribe(self, [self](const std::string& id) { self->OnContinue(id); });
  }
  co_return static_cast<bool>(self->_view);
}

// Returns before anything is drawn. Calling it again for another event replaces the current id and
// starts a new draw without closing the window first.
void RatRaceWindowController::Show(const std::string& eventId) {
  if (eventId.empty()) {
    engine::Log::Warning(kRatRaceWindowNullId);
    return;
  }
  if (!_storage->IsEventExists(eventId)) {
    engine::Log::Error("[RatRaceWindowController] Event " + eventId + " does not exist!");
    return;
  }
  _currentEventId = eventId;
  engine::Task<> timer = BindTimer(this, eventId, _lifetime.Token());
  timer.Forget();
  StartRefresh();
}

// Stamps the draw with the hide count at its start. For example, a draw begun at 4 is dropped if a
// Hide raises the count to 5 before it is ready.
void RatRaceWindowController::StartRefresh() {
  engine::Task<> refresh = RefreshAndShow(this, _hides, _lifetime.Token());
  refresh.Forget();
}

// Separate from the draw, so the countdown doesn't wait for the window data. The event id is held
// by value because this task runs on after Show returns.
engine::Task<> RatRaceWindowController::BindTimer(RatRaceWindowController* self, std::string eventId,
                                                  engine::CancellationToken token) {
  engine::Task<bool> init = InitializeViews(self, token);
  const bool hasView = co_await init;
  if (token.IsCancellationRequested() || !hasView) co_return;
  self->_view->SetTimerSource(rat_race_countdown::UntilEnd(self->_calendar, eventId));
}

engine::Task<> RatRaceWindowController::RefreshAndShow(RatRaceWindowController* self, std::uint64_t hides,
                                                       engine::CancellationToken token) {
  engine::Task<bool> init = InitializeViews(self, token);
  const bool hasView = co_await init;
  // The current event is read after the wait: a Hide in the meantime has cleared it and ends the
  // draw here, while a newer Show has replaced it and its event is the one drawn.
  if (token.IsCancellationRequested() || !hasView || !self->_currentEventId) co_return;
  // Copied because both builds below wait, and the field may be reset or replaced while they do.
  const std::string eventId = *self->_currentEventId;
  engine::Task<MainWindowData> windowBuild = self->_buildHelper->BuildWindowDataAsync(eventId, self->_rewardFlow);
  const MainWindowData data = co_await windowBuild;
  if (token.IsCancellationRequested()) co_return;
  engine::Task<RunnersData> runnersBuild = self->_buildHelper->BuildRunnersDataAsync(eventId);
  const RunnersData runners = co_await runnersBuild;
  if (token.IsCancellationRequested() || !self->_view) co_return;
  // Hidden since this draw began: the window stays closed.
  if (self->_hides != hides) co_return;
  self->_view->Show(data, runners);
  // Refreshed only once both builds are finished, so neither of them ran against points taken by
  // this draw.
  self->_buildHelper->RefreshRunnerPointsCache(eventId);
  // Opened only after the view is shown, so a draw dropped above never blocks the popups.
  self->_blocking->SetOpen(BlockingId, true);
  // The draw that leads into the reward window stays silent, so listeners such as the tutorials
  // don't start on it. A redraw after a claim does raise the event again.
  if (!self->_rewardFlow) self->_onWindowShown.Raise(eventId);
}

// The flag and the count change before the view test, so a draw still being built is dropped even
// when no view is bound yet. In that case the call stops there and no closed event is raised.
void RatRaceWindowController::Hide() {
  _rewardFlow = false;
  ++_hides;
  if (!_view) return;
  _view->Hide();
  _blocking->SetOpen(BlockingId, false);
  // Copied before the reset, since listeners still need the id. Without a current event they
  // receive an empty string.
  const std::string taken = _currentEventId.value_or(std::string());
  _currentEventId.reset();
  _view->SetTimerSource(nullptr);
  // Raised last, so a listener that opens the window again starts from a fully closed state and
  // nothing after it overwrites the new event.
  _onWindowClosed.Raise(taken);
}

engine::Task<bool> RatRaceWindowController::ShowAsync(const std::string& eventId) {
  return ShowAsyncFlow(this, eventId, _lifetime.Token());
}

// Yields false if the window could not be opened, and true once it has closed. The close listener
// doesn't compare ids, so the first close of this window ends the wait.
engine::Task<bool> RatRaceWindowController::ShowAsyncFlow(RatRaceWindowController* self, std::string eventId,
                                                          engine::CancellationToken token) {
  if (eventId.empty()) {
    engine::Log::Warning(kRatRaceWindowNullId);
    co_return false;
  }
  engine::Task<bool> init = InitializeViews(self, token);
  const bool hasView = co_await init;
  if (token.IsCancellationRequested()) co_return false;
  if (!hasView) {
    engine::Log::Warning("[RatRaceWindowController] Main window view unavailable (offline?), event '" + eventId +
                         "' not shown.");
    co_return false;
  }
  // Show makes the same test but only logs and returns. Without this one the flow would go on to
  // wait for the close of a window that never opened.
  if (!self->_storage->IsEventExists(eventId)) co_return false;
  const engine::TaskCompletionSource<> closed;
  // The listener has to remove itself, but its token exists only once Subscribe has returned. The
  // shared pointer lets the lambda hold the slot before it is filled.
  auto subscription = std::make_shared<engine::SubscriptionToken>();
  *subscription = self->_onWindowClosed.Subscribe([self, closed, subscription](const std::string&) {
    self->_onWindowClosed.Unsubscribe(*subscription);
    closed.TrySetResult();
  });
  // Called after subscribing, so a close that follows at once is not missed.
  self->Show(eventId);
  engine::Task<> closing = closed.Task();
  co_await closing;
  co_return true;
}

engine::Task<bool> RatRaceWindowController::ShowStageCompletionAsync(const std::string& eventId) {
  return StageCompletionFlow(this, eventId, _lifetime.Token());
}

// Yields true after the player has pressed continue, and false if the event or a view is missing,
// which leaves the completion postponed.
engine::Task<bool> RatRaceWindowController::StageCompletionFlow(RatRaceWindowController* self, std::string eventId,
                                                                engine::CancellationToken token) {
  if (eventId.empty()) {
    engine::Log::Warning(kRatRaceWindowNullId);
    co_return false;
  }
  if (!self->_storage->IsEventExists(eventId)) co_return false;
  engine::Task<bool> init = InitializeViews(self, token);
  co_await init;
  if (token.IsCancellationRequested()) co_return false;
  // InitializeViews reports only on the main window, so its result is ignored above and both views
  // are tested here.
  if (!self->_view || !self->_rewardView) {
    engine::Log::Warning("[RatRaceWindowController] Stage completion views unavailable (offline?), event '" + eventId +
                         "' postponed.");
    co_return false;
  }
  // With the window already on screen the flow goes straight to the reward. Otherwise the window
  // is opened for a last look: one second to settle, then until its animations end, then one more
  // second.
  if (!self->_view->IsVisible()) {
    // Set before Show, because the draw reads it both when building the data and when deciding
    // whether to announce the window. Hide clears it.
    self->_rewardFlow = true;
    self->Show(eventId);
    engine::Wait settle = engine::Delay(1.0f, token);
    co_await settle;
    RatRaceWindowView* view = self->_view.get();
    engine::Wait animations = engine::WaitUntil([view] { return !view || !view->IsAnimating(); }, token);
    co_await animations;
    engine::Wait linger = engine::Delay(1.0f, token);
    co_await linger;
    if (token.IsCancellationRequested() || !self->_view) co_return false;
  }
  // Also ends any ShowAsync waiting on this window, and drops a draw that is still being built, so
  // it can't appear over the reward window.
  self->Hide();
  // Uses the flow's own copy of the id, since Hide has just cleared the current one. A player
  // without a place counts as 0.
  const std::int32_t place = self->_stages->GetPlayerPlace(eventId).value_or(0);
  engine::Task<ItemCommonVisualDataListRef> visualsLoad = self->_rewards->GetStageRewardVisuals(eventId, place);
  const ItemCommonVisualDataListRef visuals = co_await visualsLoad;
  if (token.IsCancellationRequested() || !self->_rewardView) co_return false;
  // Created after the last early return, so a source is never left in the field without a reward
  // window to complete it.
  self->_stageCompletion.emplace();
  // The flow keeps its own handle, because OnContinue and Dispose empty the field before they
  // complete the source.
  const engine::TaskCompletionSource<> completion = *self->_stageCompletion;
  // Places 1 to 3 pass true: second place gives (true, 2), while fourth gives (false, 4) and no
  // place gives (false, 0).
  self->_rewardView->Setup(place >= 1 && place <= 3, place, visuals);
  self->_rewardView->Show(eventId);
  engine::Task<> continued = completion.Task();
  co_await continued;
  co_return true;
}

// The id comes from the reward window, as the current event was cleared when the main window was
// hidden. The reward is granted before the stage advances, so the grant is made while the race is
// still on the finished stage.
void RatRaceWindowController::OnContinue(const std::string& eventId) {
  _rewards->GrantStageReward(eventId);
  if (_rewardView) _rewardView->Hide();
  if (_stageCompletion) {
    // Taken out of the field before completing, so a new completion flow started in response can
    // store its own source without losing it to this reset.
    const engine::TaskCompletionSource<> source = std::move(*_stageCompletion);
    _stageCompletion.reset();
    source.TrySetResult();
  }
  _race->AdvanceStage(eventId);
  // Points cached for the finished stage must not carry over, so the cache is cleared without
  // naming a race and then filled again for this one.
  _buildHelper->ClearRunnerPointsCache(std::nullopt);
  _buildHelper->RefreshRunnerPointsCache(eventId);
}

void RatRaceWindowController::OnClaim() {
  if (!_currentEventId) return;
  const std::string eventId = *_currentEventId;
  // A claim counts only when the goal points are collected and the milestone is not yet completed;
  // other presses do nothing.
  if (!_personal->IsGoalPointsCollected(eventId) || _personal->IsCurrentMilestoneCompleted(eventId)) return;
  _rewards->GrantPersonalReward(eventId);
  _race->AdvancePersonalMilestone(eventId);
  // Redraws the open window with the next milestone. Should the player close it first, the hide
  // count drops this draw.
  StartRefresh();
}

void RatRaceWindowController::OnInfo() { _eventInfo->Show(_infoData); }
