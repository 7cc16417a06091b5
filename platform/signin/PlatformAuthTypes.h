#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Enum.h"
#include "engine/task/TaskFwd.h"
#include "platform/signin/SettingsAccountAuthResult.h"

DROMAK_ENUM(PlatformTokenKind, std::int32_t, None = 0, GooglePlay = 1, AppStore = 2, Anonymous = 3,
            QuvixGameToken = 4)

// What a store sign-in hands to the identity sign-in. Shared by reference and never changed.
struct PlatformAuthCredential {
  PlatformTokenKind Kind = PlatformTokenKind::None;
  // The access code or token; empty when the kind needs none.
  std::string Token;
  // The player's id in the store's game services, when known.
  std::string StoreUserId;

  // The one credential every outcome without one returns; callers test Kind, not the reference.
  static const std::shared_ptr<const PlatformAuthCredential>& None() {
    static const auto none = std::make_shared<const PlatformAuthCredential>();
    return none;
  }
};

// The cloud identity's account a credential signed in to.
struct AuthIdentity {
  std::string UserId;
  bool IsSignedIn = false;

  static const std::shared_ptr<const AuthIdentity>& NotSignedIn() {
    static const auto notSignedIn = std::make_shared<const AuthIdentity>();
    return notSignedIn;
  }
};

// Signs the player in to a store's game services; never throws for a sign-in failure. The cancellation
// token is accepted and not observed.
class IPlatformTokenProvider {
 public:
  virtual ~IPlatformTokenProvider() = default;
  // A fixed name for log lines.
  virtual std::string PlatformName() const = 0;
  virtual engine::Task<std::shared_ptr<const PlatformAuthCredential>> AcquireAsync(
      const engine::CancellationToken& cancellation) = 0;
};

// Turns a platform credential into a cloud identity account, or AuthIdentity::NotSignedIn.
class IIdentitySignInService {
 public:
  virtual ~IIdentitySignInService() = default;
  virtual engine::Task<std::shared_ptr<const AuthIdentity>> SignInAsync(
      std::shared_ptr<const PlatformAuthCredential> credential, const engine::CancellationToken& cancellation) = 0;
};
