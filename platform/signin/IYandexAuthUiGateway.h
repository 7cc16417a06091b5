#pragma once

#include "engine/task/TaskFwd.h"

// The game's own sign-in popup, as the sign-in flows see it.
class IYandexAuthUiGateway {
 public:
  virtual ~IYandexAuthUiGateway() = default;
  virtual bool IsPopupVisible() const = 0;
  // Shows the popup without waiting for the player.
  virtual void RequestShowAuthorizationPopup() = 0;
  // False at once when the view is missing or the popup already shows; else true when the player confirms,
  // false when the player cancels.
  virtual engine::Task<bool> ShowPopupAsync() = 0;
  // Whether the popup view could be loaded within `timeLimitSeconds`.
  virtual engine::Task<bool> TryEnsureViewReadyAsync(double timeLimitSeconds) = 0;
};
