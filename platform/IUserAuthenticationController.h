#pragma once

#include <memory>

#include "engine/task/TaskFwd.h"

class INotifications;

// The boot's sign-in steps.
class IUserAuthenticationController {
 public:
  virtual ~IUserAuthenticationController() = default;
  // Once per run: sets up the platform's notification service; completes at once.
  virtual engine::Task<> InitializePlatformServices() = 0;
  // The classic sign-in with the cloud-save question; afterwards the user data counts as ready.
  virtual engine::Task<> Initialization() = 0;
  // The fast first launch's hand-over: the user data counts as ready from now on.
  virtual void MarkFirstLaunchDataReady() = 0;
  virtual bool IsUserDataReady() const = 0;
  // The platform notification service the platform set-up made; none before it ran.
  virtual std::shared_ptr<INotifications> Notifications() const = 0;
};
