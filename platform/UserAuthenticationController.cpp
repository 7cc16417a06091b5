#include "platform/UserAuthenticationController.h"

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "platform/notifications/Notifications_Android.h"
#include "sdk/notifications/LocalNotifications.h"

UserAuthenticationController::UserAuthenticationController(
    std::shared_ptr<sdk::notifications::ILocalNotifications> localNotifications)
    : _localNotifications(std::move(localNotifications)) {}

engine::Task<> UserAuthenticationController::InitializePlatformServices() {
  if (!_platformServicesSet) {
    _platformServicesSet = true;
    engine::Log::Info("[UserAuthenticationController] SetupPlatformServices");
    if (_localNotifications) _notifications = std::make_shared<Notifications_Android>(_localNotifications);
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
