/*
 * Opens the event screen on demand and lets it go once it has stayed closed. Opening cancels a
 * waiting unload, has the content loaded and gets the view, which later opens reuse. The view's
 * Hidden event schedules the teardown, which gives back the view and then the content group. The
 * callbacks hold the controller weakly, so none of them keeps it alive.
 */
#include "board/events/GameEventScreenController.h"

#include <utility>

#include "board/events/GameEventWindowData.h"
#include "engine/task/Task.h"

GameEventScreenController::GameEventScreenController(
    std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IDemandLoader> demandLoader,
    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
    std::shared_ptr<IFeatureUnloadScheduler> unloadScheduler)
    : _viewProvider(std::move(viewProvider)),
      _demandLoader(std::move(demandLoader)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _unloadScheduler(std::move(unloadScheduler)) {}

GameEventScreenController::~GameEventScreenController() {
  if (_view) _view->Hidden.UnsubscribeAll(this);
}

bool GameEventScreenController::IsVisible() const {
  return _view && _view->rootIsActive();
}

engine::Task<> GameEventScreenController::OpenAsync(std::shared_ptr<GameEventWindowData> data) {
  // This comes before the wait: an unload left by the last close could otherwise take the content
  // away while this open is still loading.
  _unloadScheduler->Cancel(GameEventsLabel);
  std::weak_ptr<GameEventScreenController> weak = weak_from_this();
  engine::Task<> open = _demandLoader->OpenGuardedAsync({GameEventsLabel}, [weak, data]() -> engine::Task<> {
    // The strong pointer is passed on, so the controller lives through the wait for the view.
    if (auto self = weak.lock()) return OpenLoaded(std::move(self), data);
    return engine::CompletedTask();
  });
  co_await open;
}

engine::Task<> GameEventScreenController::OpenLoaded(std::shared_ptr<GameEventScreenController> self,
                                                     std::shared_ptr<GameEventWindowData> data) {
  if (!self->_view) {
    engine::Task<GameEventScreen*> load = self->_viewProvider->GetAsync<GameEventScreen>();
    GameEventScreen* view = co_await load;
    self->_view = view;
    if (view) {
      // Exactly one such handler, however often the view is stored.
      view->Hidden.UnsubscribeAll(self.get());
      std::weak_ptr<GameEventScreenController> weak = self;
      view->Hidden.Subscribe(self.get(), [weak] {
        if (auto controller = weak.lock()) controller->ScheduleUnload();
      });
    }
  }
  if (self->_view) self->_view->Open(data);
}

void GameEventScreenController::Hide() {
  if (_view) _view->Show(false);
}

void GameEventScreenController::ScheduleUnload() {
  std::weak_ptr<GameEventScreenController> weak = weak_from_this();
  _unloadScheduler->Schedule(GameEventsLabel, UnloadDelaySeconds, [weak] {
    if (auto self = weak.lock()) self->Teardown();
  });
}

void GameEventScreenController::Teardown() {
  // A view that is showing again keeps its content.
  if (!_view || _view->rootIsActive()) return;
  // The handler goes first, so that a Hidden raised during the release can't schedule another
  // unload.
  _view->Hidden.UnsubscribeAll(this);
  _viewProvider->Release<GameEventScreen>();
  _view = nullptr;
  _remoteAssetsManager->ReleaseGroup(GameEventsLabel);
}
