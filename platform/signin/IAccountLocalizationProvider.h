#pragma once

#include <string>

#include "platform/signin/SettingsAccountAuthResult.h"

// The texts of the account line and of the sign-in results.
class IAccountLocalizationProvider {
 public:
  virtual ~IAccountLocalizationProvider() = default;
  // "Main/msg.clipboard".
  virtual std::string MsgClipboardLocalized() const = 0;
  // "Main/account:not_signedin".
  virtual std::string AccountNotSignedinLocalized() const = 0;
  // "Main/text:account_id", formatted with the id by the caller.
  virtual std::string TextAccountIdLocalized() const = 0;
  // "Main/auth:success" formatted with the uuid.
  virtual std::string AuthSuccessLocalized(const std::string& uuid) const = 0;
  // The text of the failure's status, formatted with the detail when there is one.
  virtual std::string AuthFailedLocalized(EAccountAuthFailure status, const std::string& detail) const = 0;
};
