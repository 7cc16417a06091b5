/*
 * Starts the game-analytics SDK at most once it is needed and passes the player's id to it. The
 * constructor settles the keys and the platform name, InitializeSDK checks them before the start,
 * and SetupCustomerId has an effect only after it.
 */
#include "platform/GameStatsStateController.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "sdk/core/SdkSettings.h"

GameStatsStateController::GameStatsStateController(std::shared_ptr<sdk::analytics::IGameAnalytics> sdk,
                                                   std::optional<sdk::analytics::GameAnalyticsSettings> keys,
                                                   std::string platform)
    : _sdk(std::move(sdk)),
      _keys(keys ? std::move(*keys) : sdk::analytics::GameAnalyticsSettings::FromSettings(*sdk::SdkSettings::Current())),
      _platform(platform.empty() ? engine::Application::PlatformName() : std::move(platform)) {}

// The first entry with the platform's name decides; later ones of that name are not looked at. No
// entry means no keys.
bool GameStatsStateController::KeysPresent() const {
  for (const auto& entry : _keys.platforms)
    if (entry.name == _platform) return !entry.gameKey.empty() && !entry.secretKey.empty();
  return false;
}

engine::Task<bool> GameStatsStateController::InitializeSDK(bool isDebug) {
  // A repeated call succeeds without starting the SDK again or checking the keys.
  if (_sdk->IsInitializeCalled()) return engine::Task<bool>::FromResult(true);
  if (!KeysPresent()) {
    engine::Log::Warning("[GameStatsStateController]: Game key or secret key is not set for platform " + _platform +
                         ", the SDK is not started");
    return engine::Task<bool>::FromResult(false);
  }
  try {
    _sdk->Initialize();
  } catch (...) {
    // The caller gets a failed task instead of an exception thrown out of the call.
    return engine::Task<bool>::FromException(std::current_exception());
  }
  engine::Log::Info(std::string("[GameStatsStateController]: Initialized, isDebug ") + (isDebug ? "True" : "False"));
  return engine::Task<bool>::FromResult(true);
}

void GameStatsStateController::SetupCustomerId(const std::string& id) {
  if (_sdk->IsInitializeCalled()) _sdk->SetExternalUserId(id);
}
