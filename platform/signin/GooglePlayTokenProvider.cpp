/*
 * Acquires the store credential in two awaited steps, first the player's authentication and then
 * the request for a server access code, and yields a GooglePlay credential only when both deliver.
 * Other outcomes are logged and answered with the shared None credential. The _playGamesDisabled
 * flag carries a final failure from one call to the next.
 */
#include "platform/signin/GooglePlayTokenProvider.h"

#include <exception>
#include <optional>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "sdk/store/GameServicesSignIn.h"
#include "startup/foundation/GameConfigSO.h"

namespace {
constexpr const char* kName = "GooglePlayTokenProvider";
}

GooglePlayTokenProvider::GooglePlayTokenProvider(std::shared_ptr<IBuildProfileConfig> buildProfile,
                                                 std::shared_ptr<sdk::store::IGameServicesSignIn> gameServices)
    : _buildProfile(std::move(buildProfile)), _gameServices(std::move(gameServices)) {}

engine::Task<std::shared_ptr<const PlatformAuthCredential>> GooglePlayTokenProvider::AcquireAsync(
    const engine::CancellationToken&) {
  using sdk::store::SignInStatus;
  // The profile is optional: when it is null the store check is skipped and sign-in goes on as for
  // a build that is not RuStore.
  if (_buildProfile && _buildProfile->Store() == EStore::RuStore) {
    engine::Log::Info("[GooglePlayTokenProvider] RuStore build detected, authentication disabled");
    co_return PlatformAuthCredential::None();
  }
  if (_playGamesDisabled) {
    engine::Log::Info("[GooglePlayTokenProvider]: Play Games is disabled, skipping authentication");
    co_return PlatformAuthCredential::None();
  }
  try {
    // The inner try covers only the call that creates the task. If that call throws, the optional
    // stays empty and status keeps InternalError, which takes the failure path below.
    std::optional<engine::Task<SignInStatus>> authenticating;
    try {
      authenticating.emplace(_gameServices->AuthenticateAsync());
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[") + kName + "]: AuthenticateGpgsAsync exception: " + e.what());
    }
    // Awaited as a statement of its own: an await inside a conditional expression is miscompiled by GCC.
    SignInStatus status = SignInStatus::InternalError;
    if (authenticating) status = co_await *authenticating;
    if (status != SignInStatus::Success) {
      engine::Log::Warning(std::string("GPGS auth failed: ") + sdk::store::SignInStatusName(status));
      // Every failure status is below 3: the player cancelled or the services are not there.
      _playGamesDisabled = true;
      engine::Log::Info(
          "[GooglePlayTokenProvider]: Play Games authentication canceled or not available. Will not retry.");
      co_return PlatformAuthCredential::None();
    }
    // A throw from this call leaves the code empty, so the next call may try again, while an error
    // during the await reaches the outer catch and disables sign-in.
    std::optional<engine::Task<std::string>> requesting;
    try {
      requesting.emplace(_gameServices->RequestServerSideAccessAsync(false));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[") + kName + "]: RequestServerSideAccessAsync exception: " + e.what());
    }
    std::string code;
    if (requesting) code = co_await *requesting;
    if (code.empty()) {
      engine::Log::Warning("GPGS server auth code is empty.");
      co_return PlatformAuthCredential::None();
    }
    co_return std::make_shared<const PlatformAuthCredential>(
        PlatformAuthCredential{PlatformTokenKind::GooglePlay, code, _gameServices->PlayerId()});
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[") + kName + "]: AcquireAsync exception: " + e.what());
  }
  // Reached only after the outer catch, since the paths inside the try end in co_return.
  _playGamesDisabled = true;
  co_return PlatformAuthCredential::None();
}
