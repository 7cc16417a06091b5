/*
 * Implements two sign-in services: the local one waits out a configured delay, then answers from
 * its knobs and keeps a random player id in a local store, while the fake counts calls and returns
 * finished tasks at once. In the local one a successful AuthenticateAsync sets the flag on which
 * the player id and any non-empty access code depend, so it has to come first.
 */
#include "sdk/store/GameServicesSignIn.h"

#include "engine/collections/Guid.h"
#include "engine/json/JsonLibrary.h"
#include "engine/task/Tasks.h"
#include "sdk/core/LocalStore.h"

namespace sdk::store {

namespace {
constexpr const char* kService = "game_services";
}

const char* SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success:
      return "Success";
    case SignInStatus::InternalError:
      return "InternalError";
    case SignInStatus::Canceled:
      return "Canceled";
  }
  return "InternalError";
}

engine::Task<SignInStatus> LocalGameServicesSignIn::AuthenticateAsync() {
  if (knobs_.latencySeconds > 0)
    co_await engine::Delay(engine::WaitDuration(knobs_.latencySeconds), engine::TimeKind::Realtime);
  if (knobs_.status != SignInStatus::Success) {
    log_.Info(std::string("sign-in ") + SignInStatusName(knobs_.status));
    co_return knobs_.status;
  }
  // The store is read only while no id is held in memory. An id is generated when none is stored,
  // and once saved it makes later runs sign in as the same player.
  if (playerId_.empty()) {
    LocalStore store(kService);
    auto state = store.LoadOrEmpty();
    playerId_ = state.value("playerId", std::string());
    if (playerId_.empty()) {
      playerId_ = engine::Guid::NewGuid().ToString("N");
      state["playerId"] = playerId_;
      store.TrySave(state, log_);
    }
  }
  signedIn_ = true;
  log_.Info("signed in as " + playerId_);
  co_return SignInStatus::Success;
}

engine::Task<std::string> LocalGameServicesSignIn::RequestServerSideAccessAsync(bool) {
  if (knobs_.latencySeconds > 0)
    co_await engine::Delay(engine::WaitDuration(knobs_.latencySeconds), engine::TimeKind::Realtime);
  if (!signedIn_ || knobs_.emptyCode) co_return std::string();
  co_return kCodePrefix + engine::Guid::NewGuid().ToString("N");
}

engine::Task<SignInStatus> FakeGameServicesSignIn::AuthenticateAsync() {
  ++authenticateCalls;
  // A failed attempt after a successful one clears this again, so PlayerId goes back to empty.
  authenticated = status == SignInStatus::Success;
  return engine::Task<SignInStatus>::FromResult(status);
}

engine::Task<std::string> FakeGameServicesSignIn::RequestServerSideAccessAsync(bool forceRefresh) {
  ++accessRequests;
  lastForceRefresh = forceRefresh;
  return engine::Task<std::string>::FromResult(code);
}

}  // namespace sdk::store
