#pragma once

#include "engine/DateTime.h"
#include "engine/task/TaskFwd.h"

// The cloud account of the signed-in player.
class IUserAccountController {
 public:
  virtual ~IUserAccountController() = default;
  virtual engine::Task<bool> EnsureDependenciesAsync() = 0;
  // The zero date-time when there is no account.
  virtual engine::DateTime GetUserRegistrationDate() = 0;
  virtual bool HaveAccount() = 0;
};
