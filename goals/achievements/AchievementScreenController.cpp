/*
 * Opens the achievement screen once its assets are loaded and passes the view's events on to this
 * controller's own subscribers. The view is fetched on the first opening and reused, so the relay
 * is attached once.
 */
#include "goals/achievements/AchievementScreenController.h"

#include <utility>

#include "engine/task/Task.h"

AchievementScreenController::AchievementScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                                         std::shared_ptr<IDemandLoader> demandLoader)
    : _viewProvider(std::move(viewProvider)), _demandLoader(std::move(demandLoader)) {}

AchievementScreenController::~AchievementScreenController() {
  // The relay is registered under this address, so it must be removed before the address becomes
  // invalid.
  if (_view) _view->OnEvent.UnsubscribeAll(this);
}

bool AchievementScreenController::IsVisible() const { return _view && _view->rootIsActive(); }

engine::Task<> AchievementScreenController::OpenAsync(ScreenWithRewardsData data) {
  // Held weakly so that a pending load does not keep the controller alive; if it is gone by then,
  // nothing opens.
  std::weak_ptr<AchievementScreenController> weak = weak_from_this();
  engine::Task<> open =
      _demandLoader->OpenGuardedAsync(AchievementLabels, [weak, data = std::move(data)]() -> engine::Task<> {
        if (auto self = weak.lock()) return OpenLoaded(std::move(self), data);
        return engine::CompletedTask();
      });
  co_await open;
}

// Static with an owning `self`, which keeps the controller alive while the view loads.
engine::Task<> AchievementScreenController::OpenLoaded(std::shared_ptr<AchievementScreenController> self,
                                                       ScreenWithRewardsData data) {
  if (!self->_view) {
    engine::Task<AchievementScreenView*> load = self->_viewProvider->GetAsync<AchievementScreenView>();
    AchievementScreenView* view = co_await load;
    // An opening that overlapped this one may have held the view and attached the relay already.
    if (!self->_view && view) {
      self->_view = view;
      AchievementScreenController* raw = self.get();
      std::weak_ptr<AchievementScreenController> weak = self;
      view->OnEvent.Subscribe(raw, [raw, weak](const ScreenEvent& e) {
        if (weak.lock()) raw->_onEvent.Raise(e);
      });
    }
  }
  // Without a view the data is dropped and the next opening tries to load it again.
  if (self->_view) self->_view->Open(std::move(data));
}

void AchievementScreenController::Hide() {
  if (_view) _view->Show(false);
}
