#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// The store sign-in that gives the game its account identity: the cloud identity's user id (the cloud
// save's owner) and the player's id in the store's game services. Callers treat the sign-in as settled
// once IsSignedIn or SignInUnavailable is true.
class IStoreAuthenticationController {
 public:
  virtual ~IStoreAuthenticationController() = default;
  // Raised when a sign-in attempt has settled; which attempts raise it depends on the implementation.
  engine::Event<> OnSignedIn;
  // The cloud identity's user id; empty while signed out.
  virtual std::string UserID() const = 0;
  // The player's id in the store's game services; empty until their sign-in gave it.
  virtual std::string StoreUserID() const = 0;
  virtual bool IsSignedIn() const = 0;
  // True once the implementation gave up signing in for the rest of the run.
  virtual bool SignInUnavailable() const = 0;
  // One sign-in attempt; failures show in the properties only, never in the result.
  virtual engine::Task<> SignIn() = 0;
};
