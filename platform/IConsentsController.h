#pragma once

// Hands one SDK the player's consent.
class IConsentsController {
 public:
  virtual ~IConsentsController() = default;
  virtual void SetupConsents() = 0;
};
