#pragma once

#include "backend/auth/AuthFlowResults.h"
#include "platform/signin/SettingsAccountAuthResult.h"

// Turns a web sign-in flow's status into the account failure the settings screen reports. A status with
// no failure of its own (the popup one, success, an unknown value) reads as a server error, so every
// failure has a text.
class AccountAuthFailureMapper {
 public:
  static EAccountAuthFailure From(EYandexAuthResult status);
  static EAccountAuthFailure From(EQuvixAuthResult status);
};
