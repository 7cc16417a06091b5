#pragma once

#include <memory>
#include <string>

#include "engine/task/TaskFwd.h"

class INotifications;

// The boot's account steps, and the account the whole game reads: signed in or not, and its ids.
class IUserAuthenticationController {
 public:
  virtual ~IUserAuthenticationController() = default;
  // Once per run: sets up the platform's notification service; completes at once.
  virtual engine::Task<> InitializePlatformServices() = 0;
  // The classic start: the store sign-in, then the cloud-save check; afterwards the user data counts as ready.
  virtual engine::Task<> Initialization() = 0;
  // The fast first launch's hand-over: the user data counts as ready from now on.
  virtual void MarkFirstLaunchDataReady() = 0;
  // Once per run, on the board: the consent message while consent is not given, then the analytics start
  // with the player's id and the ad network and social SDK start-up.
  virtual engine::Task<> EnsureConsentAndInitializeAnalytics() = 0;
  virtual bool IsUserDataReady() const = 0;
  // The platform notification service the platform set-up made; none before it ran.
  virtual std::shared_ptr<INotifications> Notifications() const = 0;
  // Read through from the store sign-in at every call.
  virtual bool IsSignedIn() const = 0;
  virtual std::string UserID() const = 0;
  virtual std::string StoreUserID() const = 0;
};
