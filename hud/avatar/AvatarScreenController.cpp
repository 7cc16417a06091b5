/*
 * Loads the avatar screen's view on demand and shows or hides it.
 */
#include "hud/avatar/AvatarScreenController.h"

#include <utility>

#include "engine/task/Task.h"
#include "hud/avatar/AvatarScreen.h"
#include "ui/IViewProvider.h"

AvatarScreenController::AvatarScreenController(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

bool AvatarScreenController::IsVisible() const { return _view && _view->rootIsActive(); }

engine::Task<> AvatarScreenController::ShowAsync() {
  if (!_view && _viewProvider) {
    // The load may outlast the controller, so only a weak reference is carried across the wait.
    const std::weak_ptr<AvatarScreenController> weak = weak_from_this();
    engine::Task<AvatarScreen*> load = _viewProvider->GetAsync<AvatarScreen>();
    AvatarScreen* view = co_await load;
    const auto self = weak.lock();
    if (!self) co_return;
    // Two overlapping calls may both load; the first to finish sets the view and the later one
    // leaves it.
    if (!self->_view) self->_view = view;
  }
  if (_view) _view->Show(true);
}

void AvatarScreenController::Hide() {
  if (_view) _view->Show(false);
}
