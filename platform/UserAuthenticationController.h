#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/notifications/INotifications.h"
#include "platform/IUserAuthenticationController.h"

namespace sdk::notifications {
class ILocalNotifications;
}

// Least form until StoreAuthenticationController exists. Without the store sign-in the classic sign-in only
// marks the user data ready; the platform services (the local notifications) are set up once.
class UserAuthenticationController final : public IUserAuthenticationController {
 public:
  using Interfaces = engine::di::Implements<IUserAuthenticationController>;
  using Inject = engine::di::Deps<engine::di::Optional<sdk::notifications::ILocalNotifications>>;

  explicit UserAuthenticationController(std::shared_ptr<sdk::notifications::ILocalNotifications> localNotifications = nullptr);

  engine::Task<> InitializePlatformServices() override;
  engine::Task<> Initialization() override;
  void MarkFirstLaunchDataReady() override;
  bool IsUserDataReady() const override { return _userDataReady; }
  std::shared_ptr<INotifications> Notifications() const override { return _notifications; }

 private:
  std::shared_ptr<sdk::notifications::ILocalNotifications> _localNotifications;
  std::shared_ptr<INotifications> _notifications;
  bool _platformServicesSet = false;
  bool _userDataReady = false;
};
