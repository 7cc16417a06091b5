#pragma once

#include <string>

#include "backend/auth/AuthFlowResults.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// The web games platform's SDK sign-in as the game sees it.
class IYandexGamesAuthService {
 public:
  virtual ~IYandexGamesAuthService() = default;
  // Raised when the platform's sign-in state changes.
  virtual engine::Event<>& OnAuthStateChanged() = 0;
  virtual void Initialize() = 0;
  virtual bool IsSdkReady() const = 0;
  // The player is signed in to the platform.
  virtual bool IsAuthorized() const = 0;
  virtual std::string GetUserId() const = 0;
  virtual void RequestShowAuthorizationPopup() = 0;
  // Runs the platform's sign-in.
  virtual engine::Task<EYandexAuthResult> AuthorizeAsync() = 0;
};
