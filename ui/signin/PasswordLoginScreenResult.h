#pragma once

#include <string>

#include "engine/Enum.h"

DROMAK_ENUM(AuthActionType, int, None = 0, SignIn = 1, Register = 2)

// What the password sign-in screen hands its opener: the inputs as typed and the chosen action.
struct PasswordLoginScreenResult {
  std::string email;
  std::string password;
  AuthActionType authAction = AuthActionType::None;
};
