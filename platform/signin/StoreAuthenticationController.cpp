/*
 * Runs the store sign-in in two steps: a credential from the token provider, then an identity from
 * the identity service. SignIn is the gate that admits one attempt at a time through _signingIn,
 * and SignInCoreAsync does the work, records the outcome and raises OnSignedIn. Callers read the
 * outcome from the getters, since the task itself carries none.
 */
#include "platform/signin/StoreAuthenticationController.h"

#include <exception>

#include "engine/Log.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

StoreAuthenticationController::StoreAuthenticationController(std::shared_ptr<IPlatformTokenProvider> tokenProvider,
                                                             std::shared_ptr<IIdentitySignInService> identitySignIn)
    : _tokenProvider(std::move(tokenProvider)), _identitySignIn(std::move(identitySignIn)) {}

engine::Task<> StoreAuthenticationController::SignIn() {
  // Both marks are final answers, so a call after either one returns without raising OnSignedIn.
  if (_isSignedIn || _signInUnavailable) co_return;
  if (_signingIn) {
    // The running attempt speaks for this call too: it starts none of its own and raises nothing.
    engine::Wait waiting = engine::WaitWhile([this] { return _signingIn; });
    co_await waiting;
    co_return;
  }
  // Set before the first await, so a call arriving while this one is suspended takes the waiting
  // branch.
  _signingIn = true;
  try {
    engine::Task<> attempt = SignInCoreAsync();
    co_await attempt;
  } catch (...) {
    // Only a listener of OnSignedIn can throw here; the mark must not stay set for the run.
    _signingIn = false;
    throw;
  }
  _signingIn = false;
}

engine::Task<> StoreAuthenticationController::SignInCoreAsync() {
  const std::string platform = _tokenProvider->PlatformName();
  try {
    engine::Task<std::shared_ptr<const PlatformAuthCredential>> acquiring =
        _tokenProvider->AcquireAsync(engine::CancellationToken::None);
    std::shared_ptr<const PlatformAuthCredential> credential = co_await acquiring;
    // A null credential is treated like None, which keeps the reads below valid.
    if (!credential) credential = PlatformAuthCredential::None();
    // Kept before the identity exchange, so the store id is known even when the identity is
    // refused.
    _storeUserId = credential->StoreUserId;
    if (credential->Kind == PlatformTokenKind::None) {
      _userId.clear();
      _isSignedIn = false;
      _signInUnavailable = true;
      engine::Log::Info("[StoreAuthenticationController]: " + platform + " returned no credential, staying signed out");
    } else {
      engine::Task<std::shared_ptr<const AuthIdentity>> signingIn =
          _identitySignIn->SignInAsync(credential, engine::CancellationToken::None);
      std::shared_ptr<const AuthIdentity> identity = co_await signingIn;
      if (!identity) identity = AuthIdentity::NotSignedIn();
      _userId = identity->UserId;
      _isSignedIn = identity->IsSignedIn;
      engine::Log::Info("[StoreAuthenticationController]: sign-in via " + platform +
                        " -> isSignedIn=" + (_isSignedIn ? "True" : "False") + ", uid=" + _userId);
    }
  } catch (const std::exception& e) {
    // The ids keep what they held; the next call tries again.
    _isSignedIn = false;
    engine::Log::Error(std::string("[StoreAuthenticationController]: SignIn exception: ") + e.what());
  }
  // Raised after the fields are settled and outside the try, so an exception from a listener is
  // not logged as a failed sign-in but reaches SignIn.
  OnSignedIn.Raise();
}
