#include "hud/dev/DevScreenController.h"

// Only in a developer build or one with the QA trace (cmake/DeveloperSurface.cmake).
#ifndef DROMAK_WITHOUT_DEVELOPER_SURFACE

#include <utility>

#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "hud/dev/DataScreen.h"
#include "hud/dev/DevScreen.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

DevScreenController::DevScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                         std::shared_ptr<GameConfigSO> config)
    : _viewProvider(std::move(viewProvider)),
      // The screens change the game's state at will and wipe the save: only in a build for developers and
      // testers.
      _enabled(config && config->IsDevMode()) {}

void DevScreenController::Install(engine::di::Container& container) {
  // The templates live in the game loop's registry; a container built outside it (a tool, a test of the
  // bindings) has none.
  if (engine::Player::Current()) {
    engine::Templates::Register(DevScreen::TemplateName, DevScreen::MakeTemplate());
    engine::Templates::Register(DataScreen::TemplateName, DataScreen::MakeTemplate());
  }
  container.BindInstance(ViewBinding::Of<DevScreen>("dev_screen"));
  container.BindInstance(ViewBinding::Of<DataScreen>("data_screen"));
  container.BindInterfacesTo<DevScreenController>().AsSingle();
}

engine::Task<> DevScreenController::ShowAsync() { return ShowBody(shared_from_this()); }

engine::Task<> DevScreenController::ShowDataAsync() { return ShowDataBody(shared_from_this()); }

engine::Task<> DevScreenController::ShowBody(std::shared_ptr<DevScreenController> self) {
  if (!self->_enabled) co_return;
  if (!self->_screen && self->_viewProvider) {
    engine::Task<DevScreen*> load = self->_viewProvider->GetAsync<DevScreen>();
    DevScreen* screen = co_await load;
    if (!self->_screen && screen) self->_screen = screen;
  }
  if (!self->_screen) {
    engine::Log::Warning("[DevScreenController] No developer screen to open.");
    co_return;
  }
  self->_screen->Show(true);
}

engine::Task<> DevScreenController::ShowDataBody(std::shared_ptr<DevScreenController> self) {
  if (!self->_enabled) co_return;
  if (!self->_data && self->_viewProvider) {
    engine::Task<DataScreen*> load = self->_viewProvider->GetAsync<DataScreen>();
    DataScreen* data = co_await load;
    if (!self->_data && data) self->_data = data;
  }
  if (!self->_data) {
    engine::Log::Warning("[DevScreenController] No statistics screen to open.");
    co_return;
  }
  self->_data->Show(true);
}

#else

// A player build has no developer screens: nothing is bound, and the settings' developer button finds none.
void DevScreenController::Install(engine::di::Container&) {}

#endif  // DROMAK_WITHOUT_DEVELOPER_SURFACE
