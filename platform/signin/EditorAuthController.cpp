/*
 * Signs a development run in to Firebase: it checks the dependencies, reuses the current user or
 * creates an anonymous one, stores the outcome through SetSignedIn and then raises OnSignedIn. The
 * event means that the attempt ended, not that it succeeded, so listeners have to look at
 * IsSignedIn or UserID.
 */
#include "platform/signin/EditorAuthController.h"

#include <exception>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/Identity.h"

EditorAuthController::EditorAuthController(std::shared_ptr<sdk::cloud::ICloudApp> cloudApp,
                                           std::shared_ptr<sdk::cloud::IAuth> auth)
    : _cloudApp(std::move(cloudApp)), _authSource(std::move(auth)) {}

engine::Task<bool> EditorAuthController::CheckDependenciesAsync() {
  engine::Task<sdk::cloud::DependencyStatus> checking = _cloudApp->CheckAndFixDependenciesAsync();
  const sdk::cloud::DependencyStatus status = co_await checking;
  if (status != sdk::cloud::DependencyStatus::Available) {
    engine::Log::Error("EditorAuth - Could not resolve Firebase dependencies: " +
                       std::string(sdk::cloud::DependencyStatusName(status)));
    co_return false;
  }
  // SignIn works through _auth, which is null until this line, so it may be used just after a
  // check that returned true.
  _auth = _authSource;
  engine::Log::Info("EditorAuth - Firebase dependencies available. FirebaseAuth initialized.");
  co_return true;
}

engine::Task<> EditorAuthController::SignIn() {
  // A throwing check fails the whole call.
  engine::Task<bool> checking = CheckDependenciesAsync();
  if (!co_await checking) {
    engine::Log::Warning("EditorAuth - Could not resolve Firebase dependencies or Firebase not ready.");
    OnSignedIn.Raise();
    co_return;
  }
  try {
    // An existing user is taken first, so that repeated runs keep one identity instead of creating
    // a new anonymous one each time.
    if (std::optional<sdk::cloud::User> current = _auth->CurrentUser()) {
      engine::Log::Info("EditorAuth - User already signed in to Firebase.");
      SetSignedIn(current);
    } else {
      engine::Log::Info("EditorAuth - Signing in anonymously to Firebase...");
      engine::Task<sdk::cloud::SignInResult> signingIn = _auth->SignInAnonymouslyAsync();
      sdk::cloud::SignInResult result = co_await signingIn;
      engine::Log::Info("EditorAuth - Firebase anonymous auth completed | User ID: " + result.User.UserId);
      std::optional<sdk::cloud::User> user;
      // A result without a user id counts as no user, and SetSignedIn then records a signed-out
      // state.
      if (!result.User.UserId.empty()) user = result.User;
      SetSignedIn(user);
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("EditorAuth - Firebase sign-in failed: ") + e.what());
  }
  // Placed after the catch so that a Firebase error caught above still reaches the listeners as a
  // finished attempt.
  OnSignedIn.Raise();
}

void EditorAuthController::SetSignedIn(const std::optional<sdk::cloud::User>& user) {
  // Both fields are written before the null test, so a missing user also clears the identity of an
  // earlier sign-in.
  _userId = user ? user->UserId : std::string();
  _isSignedIn = user.has_value();
  if (!user) {
    engine::Log::Warning("EditorAuth - SetSignedIn called with null FirebaseUser.");
    return;
  }
  engine::Log::Info("EditorAuth - Sign-in state set: user is signed in.");
  engine::Log::Info("EditorAuth - Successfully authenticated. User ID: " + _userId);
}
