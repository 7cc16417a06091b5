#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The errors the message and quick-message screens name; each name ends its text key ("Main/game_error:"
// followed by the name).
DROMAK_ENUM(GameError, std::int32_t, None = 0, EmailAlreadyRegistered = 1, WrongPassword = 2, FailedToSignIn = 3,
            FailedToRegister = 4, CloudPlatformError = 5, InvalidEmailFormat = 6, InvalidPasswordFormat = 7,
            Store = 8, ProductNotAvailableYet = 9)
