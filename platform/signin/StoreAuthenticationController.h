#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "platform/signin/PlatformAuthTypes.h"

// The store sign-in: a credential from the store's token provider, exchanged for a cloud identity. One
// attempt runs at a time and overlapping calls wait for it. No credential makes sign-in unavailable for
// the run; a refused identity or an error leaves it signed out and tried again by the next call. Every
// attempt that runs raises OnSignedIn once, failed ones too.
class StoreAuthenticationController final : public IStoreAuthenticationController {
 public:
  using Inject = engine::di::Deps<IPlatformTokenProvider, IIdentitySignInService>;
  using Interfaces = engine::di::Implements<IStoreAuthenticationController>;
  StoreAuthenticationController(std::shared_ptr<IPlatformTokenProvider> tokenProvider,
                                std::shared_ptr<IIdentitySignInService> identitySignIn);

  std::string UserID() const override { return _userId; }
  std::string StoreUserID() const override { return _storeUserId; }
  bool IsSignedIn() const override { return _isSignedIn; }
  bool SignInUnavailable() const override { return _signInUnavailable; }
  engine::Task<> SignIn() override;

 private:
  engine::Task<> SignInCoreAsync();

  std::shared_ptr<IPlatformTokenProvider> _tokenProvider;
  std::shared_ptr<IIdentitySignInService> _identitySignIn;
  std::string _userId;
  std::string _storeUserId;
  bool _isSignedIn = false;
  bool _signInUnavailable = false;
  bool _signingIn = false;
};
