#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"

class IStoreAuthenticationController;

// The id the player quotes to support.
struct AccountId {
  std::string Full;
  // The id for display: from 12 characters on, its first 6, "…" and its last 4.
  std::string Short;
  // True when the id is the device's own identifier because no account ever signed in here.
  bool IsDeviceFallback = false;
};

class IAccountIdProvider {
 public:
  virtual ~IAccountIdProvider() = default;
  virtual AccountId Current() const = 0;
};

// The signed-in account's user id, else the last user id that signed in on this device, else the device
// identifier. Every user id that signs in is remembered in the preferences, so a later run that has not
// signed in (yet) still shows the player's account.
class AccountIdProvider final : public IAccountIdProvider, public engine::IDisposable {
 public:
  static constexpr const char* SupportAccountIdKey = "support_account_id";
  static constexpr const char* DeviceIdPrefix = "DeviceUniqueIdentifier:";

  using Inject = engine::di::Deps<IStoreAuthenticationController>;
  using Interfaces = engine::di::Implements<IAccountIdProvider, engine::IDisposable>;
  explicit AccountIdProvider(std::shared_ptr<IStoreAuthenticationController> authController);
  ~AccountIdProvider() override;

  AccountId Current() const override;
  void Dispose() override;

  static AccountId MakeAccountId(const std::string& id);
  // Counts characters, not bytes, so a non-ASCII id is never cut inside a character.
  static std::string Shorten(const std::string& id);

 private:
  void RememberSignedInId();

  std::shared_ptr<IStoreAuthenticationController> _authController;
  engine::SubscriptionToken _subscription{};
  bool _subscribed = false;
};
