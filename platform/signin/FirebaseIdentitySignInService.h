#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/signin/PlatformAuthTypes.h"

namespace sdk::cloud {
class ICloudApp;
class IAuth;
}  // namespace sdk::cloud

// Signs in to the cloud identity with a platform credential. A session the identity kept from an earlier
// run is reused whatever the credential; every failure answers AuthIdentity::NotSignedIn with a log line,
// except a dependency check that throws, which fails the call.
class FirebaseIdentitySignInService final : public IIdentitySignInService {
 public:
  using Inject = engine::di::Deps<sdk::cloud::ICloudApp, sdk::cloud::IAuth>;
  using Interfaces = engine::di::Implements<IIdentitySignInService>;
  FirebaseIdentitySignInService(std::shared_ptr<sdk::cloud::ICloudApp> cloudApp,
                                std::shared_ptr<sdk::cloud::IAuth> auth);

  engine::Task<std::shared_ptr<const AuthIdentity>> SignInAsync(std::shared_ptr<const PlatformAuthCredential> credential,
                                                                 const engine::CancellationToken& cancellation) override;

 private:
  std::shared_ptr<sdk::cloud::ICloudApp> _cloudApp;
  std::shared_ptr<sdk::cloud::IAuth> _auth;
};
