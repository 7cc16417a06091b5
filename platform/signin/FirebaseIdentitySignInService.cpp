/*
 * Turns a platform credential into a Firebase identity. Each call first checks the dependencies,
 * then looks for a current user, and only without one signs in by the credential's kind. The three
 * sign-in branches fill the same optional user, which is judged once after the switch. The class
 * keeps no result of its own: the session lives in the auth object, and callers get an immutable
 * AuthIdentity.
 */
#include "platform/signin/FirebaseIdentitySignInService.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/Identity.h"

namespace {

constexpr const char* kIdentityName = "FirebaseIdentitySignInService";

std::shared_ptr<const AuthIdentity> SignedInAs(const std::string& userId) {
  return std::make_shared<const AuthIdentity>(AuthIdentity{userId, true});
}

}  // namespace

FirebaseIdentitySignInService::FirebaseIdentitySignInService(std::shared_ptr<sdk::cloud::ICloudApp> cloudApp,
                                                             std::shared_ptr<sdk::cloud::IAuth> auth)
    : _cloudApp(std::move(cloudApp)), _auth(std::move(auth)) {}

engine::Task<std::shared_ptr<const AuthIdentity>> FirebaseIdentitySignInService::SignInAsync(
    std::shared_ptr<const PlatformAuthCredential> credential, const engine::CancellationToken&) {
  // Checked on every call: the SDK may become usable later in the run. A throwing check fails the call.
  engine::Task<sdk::cloud::DependencyStatus> checking = _cloudApp->CheckAndFixDependenciesAsync();
  const sdk::cloud::DependencyStatus status = co_await checking;
  if (status != sdk::cloud::DependencyStatus::Available) {
    engine::Log::Warning(std::string("[") + kIdentityName + "] Could not resolve Firebase dependencies: " +
                         std::string(sdk::cloud::DependencyStatusName(status)));
    engine::Log::Warning("[FirebaseIdentitySignInService] Firebase not ready, cannot sign in.");
    co_return AuthIdentity::NotSignedIn();
  }
  // A null credential is read as None, so the GooglePlay branch, which dereferences it, is reached
  // only with a real one. It doesn't fail the call by itself: a current user is still reused
  // below.
  const PlatformTokenKind kind = credential ? credential->Kind : PlatformTokenKind::None;
  try {
    // Tested before the switch, so no platform credential is spent while a session exists. To sign
    // in with another account, the current one has to be signed out first.
    if (std::optional<sdk::cloud::User> cached = _auth->CurrentUser()) {
      engine::Log::Info("[FirebaseIdentitySignInService] Reusing cached Firebase session. uid=" + cached->UserId);
      co_return SignedInAs(cached->UserId);
    }
    std::optional<sdk::cloud::User> user;
    switch (kind) {
      case PlatformTokenKind::GooglePlay: {
        engine::Task<sdk::cloud::SignInResult> signingIn =
            _auth->SignInWithCredentialAsync(sdk::cloud::GameServicesCredential{credential->Token});
        user = (co_await signingIn).User;
        break;
      }
      case PlatformTokenKind::AppStore: {
        // Here the credential's own token is not used; it serves to select the branch, and the
        // auth object supplies the Game Center credential in a first await before the sign-in
        // itself.
        engine::Task<sdk::cloud::GameServicesCredential> obtaining = _auth->GameCenterCredentialAsync();
        sdk::cloud::GameServicesCredential gameCenter = co_await obtaining;
        engine::Task<sdk::cloud::SignInResult> signingIn = _auth->SignInWithCredentialAsync(std::move(gameCenter));
        user = (co_await signingIn).User;
        break;
      }
      case PlatformTokenKind::Anonymous: {
        engine::Task<sdk::cloud::SignInResult> signingIn = _auth->SignInAnonymouslyAsync();
        user = (co_await signingIn).User;
        break;
      }
      // None ends here, as does a kind without a branch of its own; a new kind needs a case above
      // before it can sign in.
      default:
        engine::Log::Warning(std::string("[") + kIdentityName + "] Unsupported credential kind: " +
                             engine::Enum::ToString(kind));
        co_return AuthIdentity::NotSignedIn();
    }
    // A sign-in that answers without a user id gave no account.
    if (!user || user->UserId.empty()) co_return AuthIdentity::NotSignedIn();
    co_return SignedInAs(user->UserId);
  } catch (const std::exception& e) {
    // Covers both starting and awaiting the sign-in, so an error from either becomes a log line
    // and the answer below.
    engine::Log::Error(std::string("[") + kIdentityName + "] Sign-in failed for " + engine::Enum::ToString(kind) + ": " +
                       e.what());
  }
  co_return AuthIdentity::NotSignedIn();
}
