#include "platform/UserAuthenticationController.h"

#include "engine/Log.h"
#include "engine/task/Task.h"

engine::Task<> UserAuthenticationController::InitializePlatformServices() {
  if (!_platformServicesSet) {
    _platformServicesSet = true;
    engine::Log::Info("[UserAuthenticationController] SetupPlatformServices");
  }
  co_return;
}

engine::Task<> UserAuthenticationController::Initialization() {
  if (_userDataReady) co_return;
  engine::Log::Info("[UserAuthenticationController] No store sign-in in this build: the local user data is ready");
  _userDataReady = true;
}

void UserAuthenticationController::MarkFirstLaunchDataReady() {
  _userDataReady = true;
}
