/*
 * Opens the quest window in two stages, first the content through the demand loader, then the view
 * through the view provider, and lets both go again after a delay. The hide counter links the
 * stages: OpenAsync notes its value, and a Hide in between makes the stored value stale, so the
 * window stays closed. Closing the view raises its Hidden event, which schedules Teardown; a new
 * OpenAsync cancels that schedule.
 */
#include "goals/quests/QuestScreenController.h"

#include <utility>

#include "engine/task/Task.h"

QuestScreenController::QuestScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                             std::shared_ptr<IDemandLoader> demandLoader,
                                             std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                             std::shared_ptr<IFeatureUnloadScheduler> unloadScheduler)
    : _viewProvider(std::move(viewProvider)),
      _demandLoader(std::move(demandLoader)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _unloadScheduler(std::move(unloadScheduler)) {}

// The view belongs to the provider and may outlive the controller, so the handlers are taken off
// it here.
QuestScreenController::~QuestScreenController() { Detach(); }

bool QuestScreenController::IsVisible() const { return _view && _view->rootIsActive(); }

engine::Task<> QuestScreenController::OpenAsync(ScreenWithRewardsData data) {
  // Cancelled before the load begins; otherwise an unload still due from the last close could
  // release the content during this opening.
  _unloadScheduler->Cancel(QuestsLabel);
  std::weak_ptr<QuestScreenController> weak = weak_from_this();
  const std::uint64_t hides = _hides;
  engine::Task<> open =
      _demandLoader->OpenGuardedAsync({QuestsLabel}, [weak, hides, data = std::move(data)]() -> engine::Task<> {
        auto self = weak.lock();
        // With _hides at 3 when the opening began, one Hide makes it 4, and the loaded content
        // opens nothing.
        if (self && self->_hides == hides) return OpenLoaded(std::move(self), hides, data);
        return engine::CompletedTask();
      });
  co_await open;
}

// Static, with the controller passed as a shared pointer by value, so the coroutine keeps it alive
// across the wait for the view.
engine::Task<> QuestScreenController::OpenLoaded(std::shared_ptr<QuestScreenController> self, std::uint64_t hides,
                                                 ScreenWithRewardsData data) {
  if (!self->_view) {
    engine::Task<QuestScreenView*> load = self->_viewProvider->GetAsync<QuestScreenView>();
    QuestScreenView* view = co_await load;
    // An open that overlapped this one may have stored the view already.
    if (!self->_view) self->_view = view;
    if (self->_view) {
      // Exactly one relay and one unload handler, however often the view is stored.
      self->Detach();
      QuestScreenController* raw = self.get();
      std::weak_ptr<QuestScreenController> weak = self;
      self->_view->OnEvent.Subscribe(raw, [raw, weak](const ScreenEvent& e) {
        if (weak.lock()) raw->_onEvent.Raise(e);
      });
      self->_view->Hidden.Subscribe(raw, [weak] {
        if (auto controller = weak.lock()) controller->ScheduleUnload();
      });
    }
  }
  // Hidden while the view was on its way: the screen stays closed.
  if (self->_view && self->_hides == hides) self->_view->Open(std::move(data));
}

void QuestScreenController::Detach() {
  if (!_view) return;
  _view->OnEvent.UnsubscribeAll(this);
  _view->Hidden.UnsubscribeAll(this);
}

void QuestScreenController::Hide() {
  // Counted even when there is no view yet, since that is how an opening still in progress learns
  // of the hide.
  ++_hides;
  if (_view) _view->Show(false);
}

std::optional<TutorialFocusTarget> QuestScreenController::GetClaimRewardTutorialFocusTarget() {
  if (!IsVisible()) return std::nullopt;
  return _view->GetClaimRewardTutorialFocusTarget();
}

void QuestScreenController::ScheduleUnload() {
  std::weak_ptr<QuestScreenController> weak = weak_from_this();
  _unloadScheduler->Schedule(QuestsLabel, UnloadDelaySeconds, [weak] {
    if (auto self = weak.lock()) self->Teardown();
  });
}

// Does nothing while the window is showing. The handlers go first, because Detach needs _view,
// then the view, and last the content it was built from. With _view null, the next opening fetches
// a new view.
void QuestScreenController::Teardown() {
  if (!_view || _view->rootIsActive()) return;
  Detach();
  _viewProvider->Release<QuestScreenView>();
  _view = nullptr;
  _remoteAssetsManager->ReleaseGroup(QuestsLabel);
}
