#include "startup/PlatformController.h"

#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "startup/foundation/StartupBlackBox.h"

engine::Task<> PlatformController::Initialization() {
  StartupBlackBox::Record("initialization_entry");
  if (_userDataIsReady) {
    StartupBlackBox::Record("initialization_already_ready");
    co_return;
  }
  // Stands for the sign-in's first wait: a fast first launch marks the data ready in the meantime.
  engine::Wait signIn = engine::Yield();
  co_await signIn;
  MarkUserDataReady("classic");
}

void PlatformController::MarkUserDataReady(std::string_view reason) {
  if (_userDataIsReady) return;
  _userDataIsReady = true;
  StartupBlackBox::Record("user_data_ready", reason);
}
