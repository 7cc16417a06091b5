/*
 * Signs in to Firebase through Play Games: authenticate the player, request a server auth code,
 * then exchange it for a Firebase user. A current Firebase user cuts this short. The flag
 * playGamesDisabled is the state shared between calls: once set, later calls return early, and no
 * path in SignIn clears it. OnSignedIn is raised on three paths: the RuStore build, a reused
 * Firebase user and a completed sign-in; the others end without it.
 */
#include "platform/signin/GooglePlayGamesAuthController.h"

#include <exception>
#include <optional>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "platform/ICloudStateController.h"
#include "sdk/cloud/Identity.h"
#include "sdk/store/GameServicesSignIn.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {
constexpr const char* kGamesAuthName = "GooglePlayGamesAuthController";
}

GooglePlayGamesAuthController::GooglePlayGamesAuthController(
    std::shared_ptr<ICloudStateController> firebaseStateController, std::shared_ptr<IBuildProfileConfig> buildProfile,
    std::shared_ptr<sdk::store::IGameServicesSignIn> gameServices, std::shared_ptr<sdk::cloud::IAuth> auth)
    : firebaseStateController(std::move(firebaseStateController)),
      _buildProfile(std::move(buildProfile)),
      _gameServices(std::move(gameServices)),
      _auth(std::move(auth)) {}

engine::Task<> GooglePlayGamesAuthController::SignIn() {
  using sdk::store::SignInStatus;
  // Tested before playGamesDisabled, which this branch sets itself; in the reverse order a second
  // call would return without raising OnSignedIn. Without a build profile the branch is skipped.
  if (_buildProfile && _buildProfile->Store() == EStore::RuStore) {
    engine::Log::Info("[GooglePlayGamesAuthController] RuStore build detected, authentication disabled");
    _userId.clear();
    _isSignedIn = false;
    _storeUserId.clear();
    playGamesDisabled = true;
    // Raised with an empty user id, so listeners must check the id before they use it, as
    // AccountIdProvider does.
    OnSignedIn.Raise();
    co_return;
  }
  if (playGamesDisabled) {
    engine::Log::Info("[GooglePlayGamesAuthController]: Play Games is disabled, skipping authentication");
    co_return;
  }
  // A throwing readiness check fails the call itself.
  engine::Task<bool> checking = firebaseStateController->EnsureDependenciesAsync();
  if (!co_await checking) {
    StartupBlackBox::Record("sign_in_firebase_unavailable");
    engine::Log::Warning(
        "[GooglePlayGamesAuthController]: Firebase dependencies unavailable, sign in disabled for this session");
    playGamesDisabled = true;
    co_return;
  }
  try {
    if (std::optional<sdk::cloud::User> cached = _auth->CurrentUser()) {
      _userId = cached->UserId;
      // This path never asks Play Games for the player, so there is no store id to report, and one
      // from an earlier sign-in must not remain.
      _storeUserId.clear();
      _isSignedIn = true;
      engine::Log::Info(
          "[GooglePlayGamesAuthController]: Firebase already signed in, skipping Firebase re-auth. uid=" + _userId);
      OnSignedIn.Raise();
      co_return;
    }
    std::optional<engine::Task<SignInStatus>> authenticating;
    // This try covers just the start of the call. If it throws, the optional stays empty and the
    // status stays InternalError, which takes the failure path below; an error during the await
    // goes to the outer catch. Either way sign-in is switched off.
    try {
      authenticating.emplace(_gameServices->AuthenticateAsync());
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[") + kGamesAuthName + "]: AuthenticateGpgsAsync exception: " + e.what());
    }
    SignInStatus status = SignInStatus::InternalError;
    if (authenticating) status = co_await *authenticating;
    if (status != SignInStatus::Success) {
      engine::Log::Warning(std::string("GPGS auth failed: ") + sdk::store::SignInStatusName(status));
      playGamesDisabled = true;
      engine::Log::Info(
          "[GooglePlayGamesAuthController]: Play Games authentication canceled or not available. Will not retry.");
      co_return;
    }
    std::optional<engine::Task<std::string>> requesting;
    try {
      requesting.emplace(_gameServices->RequestServerSideAccessAsync(false));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[") + kGamesAuthName + "]: RequestServerSideAccessAsync exception: " + e.what());
    }
    std::string code;
    if (requesting) code = co_await *requesting;
    // Also reached when starting the request threw, since code is then still empty.
    // playGamesDisabled stays unset, so the next SignIn runs the whole sequence again.
    if (code.empty()) {
      engine::Log::Warning("GPGS server auth code is empty.");
      co_return;
    }
    // A failed identity sign-in is tried again next time; only the errors before it switch sign-in off.
    std::optional<sdk::cloud::SignInResult> result;
    // The inner catch keeps a Firebase error from the outer one, which would set playGamesDisabled
    // and rule out another attempt.
    try {
      engine::Task<sdk::cloud::SignInResult> signingIn =
          _auth->SignInWithCredentialAsync(sdk::cloud::GameServicesCredential{code});
      result = co_await signingIn;
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Firebase sign-in failed: ") + e.what());
      co_return;
    }
    engine::Log::Info("Firebase signed in: " + result->User.DisplayName + " (" + result->User.UserId + ")");
    std::optional<sdk::cloud::User> current = _auth->CurrentUser();
    _userId = current ? current->UserId : std::string();
    _isSignedIn = true;
    // Read only here, after Play Games has authenticated the player, and before the event, so that
    // listeners find all three fields filled in.
    _storeUserId = _gameServices->PlayerId();
    OnSignedIn.Raise();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[") + kGamesAuthName + "]: SignIn exception: " + e.what());
    playGamesDisabled = true;
  }
}
