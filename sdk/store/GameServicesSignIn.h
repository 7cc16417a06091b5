/*
 * Declares the sign-in contract with a version simulated on this machine and a version for tests.
 * Callers authenticate first, then read the player id and request a code for the backend. The
 * local version is steered by knobs that are read again at each call, the fake by its public
 * fields.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/task/TaskFwd.h"
#include "sdk/core/SdkLog.h"

namespace sdk::store {

// Every failure is below 3.
enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };
const char* SignInStatusName(SignInStatus status);

// The platform's game-services account.
class IGameServicesSignIn {
 public:
  virtual ~IGameServicesSignIn() = default;
  virtual engine::Task<SignInStatus> AuthenticateAsync() = 0;
  // The one-time code for the backend; may be empty.
  virtual engine::Task<std::string> RequestServerSideAccessAsync(bool forceRefresh) = 0;
  // Empty until signed in.
  virtual std::string PlayerId() const = 0;
};

struct LocalGameServicesKnobs {
  // Waited in real time before each answer, for sign-in and code requests alike; zero or less
  // skips the wait.
  double latencySeconds = 0.2;
  // Any value but Success ends the sign-in with that value, before the stored id is looked at.
  SignInStatus status = SignInStatus::Success;
  bool emptyCode = false;
};

// Signs in as a player whose id is random and kept in `<data>/sdk/game_services.json`; codes are
// "local-auth-<random>".
class LocalGameServicesSignIn final : public IGameServicesSignIn {
 public:
  static constexpr const char* kCodePrefix = "local-auth-";

  explicit LocalGameServicesSignIn(LocalGameServicesKnobs knobs = {}) : knobs_(knobs) {}
  engine::Task<SignInStatus> AuthenticateAsync() override;
  engine::Task<std::string> RequestServerSideAccessAsync(bool forceRefresh) override;
  std::string PlayerId() const override { return signedIn_ ? playerId_ : std::string(); }
  LocalGameServicesKnobs& Knobs() { return knobs_; }

 private:
  LocalGameServicesKnobs knobs_;
  SdkLog log_{"GameServices"};
  // Set by a successful sign-in and not cleared afterwards.
  bool signedIn_ = false;
  std::string playerId_;
};

class FakeGameServicesSignIn final : public IGameServicesSignIn {
 public:
  engine::Task<SignInStatus> AuthenticateAsync() override;
  engine::Task<std::string> RequestServerSideAccessAsync(bool forceRefresh) override;
  std::string PlayerId() const override {
    // Both parts must hold, so changing status to a failure hides the id at once, without another
    // sign-in.
    return status == SignInStatus::Success && authenticated ? playerId : "";
  }

  SignInStatus status = SignInStatus::Success;
  std::string code = "fake-auth-code";
  std::string playerId = "fake-player";
  bool authenticated = false;
  int authenticateCalls = 0;
  int accessRequests = 0;
  // Unset until the first code request, so a test can tell "not asked" from "asked with false".
  std::optional<bool> lastForceRefresh;
};

}  // namespace sdk::store
