#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"

namespace sdk::cloud {
class IAuth;
}

// The id the player quotes to support.
struct AccountId {
  std::string Full;
  // The id without the device prefix, shortened to "abcdef…wxyz" from 12 characters on.
  std::string Short;
  // True when the id is the device's own identifier because nobody ever signed in here.
  bool IsDeviceFallback = false;
};

class IAccountIdProvider {
 public:
  virtual ~IAccountIdProvider() = default;
  virtual AccountId Current() const = 0;
};

// Least form until IIdentitySignInService exists. The cloud identity's user when one is signed in, else the
// id remembered at the last sign-in, else the device identifier.
class AccountIdProvider : public IAccountIdProvider {
 public:
  static constexpr const char* SupportAccountIdKey = "support_account_id";
  static constexpr const char* DeviceIdPrefix = "DeviceUniqueIdentifier:";

  using Inject = engine::di::Deps<engine::di::Optional<sdk::cloud::IAuth>>;
  explicit AccountIdProvider(std::shared_ptr<sdk::cloud::IAuth> auth = nullptr) : _auth(std::move(auth)) {}

  AccountId Current() const override;

  static std::string Shorten(const std::string& id);

 private:
  std::shared_ptr<sdk::cloud::IAuth> _auth;
};
