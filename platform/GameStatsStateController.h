#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/ICustomerIdController.h"
#include "platform/ISDKInitializer.h"
#include "sdk/analytics/GameAnalytics.h"

// Starts the game-analytics SDK when the build settings hold both keys of the current platform; without them
// it warns and the start answers false. A user id before the start is dropped.
class GameStatsStateController final : public ISDKInitializer, public ICustomerIdController {
 public:
  using Inject = engine::di::Deps<sdk::analytics::IGameAnalytics>;
  using Interfaces = engine::di::Implements<ISDKInitializer, ICustomerIdController>;

  // The keys are looked up in `keys` for `platform`; the build settings in use and the running platform when
  // none are given.
  explicit GameStatsStateController(std::shared_ptr<sdk::analytics::IGameAnalytics> sdk,
                                    std::optional<sdk::analytics::GameAnalyticsSettings> keys = std::nullopt,
                                    std::string platform = {});

  engine::Task<bool> InitializeSDK(bool isDebug) override;
  void SetupCustomerId(const std::string& id) override;

 private:
  bool KeysPresent() const;

  std::shared_ptr<sdk::analytics::IGameAnalytics> _sdk;
  sdk::analytics::GameAnalyticsSettings _keys;
  std::string _platform;
};
