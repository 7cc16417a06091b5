#pragma once

#include <string>

#include "backend/auth/AuthFlowResults.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// The publisher platform's SDK as the game sees it: readiness, the platform sign-in and its two
// authorisations.
class IQuvixSdkAuthService {
 public:
  virtual ~IQuvixSdkAuthService() = default;
  // Raised when the platform's sign-in state changes.
  virtual engine::Event<>& OnAuthStateChanged() = 0;
  virtual void Initialize() = 0;
  virtual bool IsSdkReady() const = 0;
  // The player is signed in to the platform.
  virtual bool IsAuthorized() const = 0;
  virtual std::string GetUserId() const = 0;
  virtual void RequestShowAuthorizationPopup() = 0;
  // The interactive platform authorisation.
  virtual engine::Task<EQuvixAuthResult> AuthorizeAsync() = 0;
  // The platform authorisation of the boot phases.
  virtual engine::Task<EQuvixAuthResult> AuthorizeSilentAsync() = 0;
};
