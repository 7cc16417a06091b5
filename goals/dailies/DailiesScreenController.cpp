/*
 * Opens the dailies screen through the demand loader when there is one, and directly otherwise.
 * Both ways end in OpenLoaded, which fetches the view when none is held and reuses it on later
 * openings.
 */
#include "goals/dailies/DailiesScreenController.h"

#include <utility>

#include "content/IDemandLoader.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "ui/IViewProvider.h"

DailiesScreenController::DailiesScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                                 std::shared_ptr<IDemandLoader> demandLoader)
    : _viewProvider(std::move(viewProvider)), _demandLoader(std::move(demandLoader)) {}

engine::Task<> DailiesScreenController::OpenAsync() {
  std::weak_ptr<DailiesScreenController> weak = weak_from_this();
  if (!_demandLoader) {
    engine::Task<> direct = OpenLoaded(shared_from_this());
    co_await direct;
    co_return;
  }
  // The callback holds a weak pointer, so it does not keep the controller alive by itself; if the
  // controller is gone by then, the opening completes without a screen.
  engine::Task<> open = _demandLoader->OpenGuardedAsync(DailiesLabels, [weak]() -> engine::Task<> {
    if (auto self = weak.lock()) return OpenLoaded(std::move(self));
    return engine::CompletedTask();
  });
  co_await open;
}

// Static with an owning argument, so the coroutine's frame keeps the controller alive across the
// wait.
engine::Task<> DailiesScreenController::OpenLoaded(std::shared_ptr<DailiesScreenController> self) {
  if (!self->_view && self->_viewProvider) {
    engine::Task<DailiesScreenView*> load = self->_viewProvider->GetAsync<DailiesScreenView>();
    DailiesScreenView* view = co_await load;
    // Tested again after the wait, because an overlapping opening may have set the view meanwhile;
    // the first one stays.
    if (!self->_view && view) self->_view = view;
  }
  if (!self->_view) {
    engine::Log::Warning("[DailiesScreenController] No dailies screen to open.");
    co_return;
  }
  self->_view->Open();
}
