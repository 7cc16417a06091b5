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

  // A flow's outcome as the settings screen's result: success carries the session's uuid, which the flow has
  // just set; a failure carries the mapped failure and the flow's detail.
  static SettingsAccountAuthResult ToSettingsResult(const YandexAuthFlowResult& result);
  static SettingsAccountAuthResult ToSettingsResult(const QuvixAuthFlowResult& result);
};
