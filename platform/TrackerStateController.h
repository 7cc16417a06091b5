#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "platform/IConsentsController.h"
#include "platform/ICustomerIdController.h"
#include "platform/ISDKInitializer.h"

class IAttributionIdController;
class IExternalAttributionReporter;
class IUserSettingsStorage;
namespace sdk {
class SdkSettings;
}
namespace sdk::analytics {
class ISecondAttributionSdk;
}

// Starts the second attribution SDK once, with the app token and social application id of the build
// settings ("analytics.attribution2.appToken", "analytics.attribution2.socialAppId"); its attribution goes
// to the external attribution reporters and its device id to the attribution-id controllers, both on the
// main thread. Its data-sharing record follows the player's stored consent.
class TrackerStateController final : public ISDKInitializer, public IConsentsController, public ICustomerIdController {
 public:
  static constexpr const char* DeviceIdKey = "attribution2_id";

  using Inject = engine::di::Deps<engine::di::List<IAttributionIdController>, engine::di::List<IExternalAttributionReporter>,
                                  sdk::analytics::ISecondAttributionSdk, engine::di::Optional<IUserSettingsStorage>>;
  using Interfaces = engine::di::Implements<ISDKInitializer, IConsentsController, ICustomerIdController>;

  TrackerStateController(std::vector<std::shared_ptr<IAttributionIdController>> attributionIdControllers,
                         std::vector<std::shared_ptr<IExternalAttributionReporter>> reporters,
                         std::shared_ptr<sdk::analytics::ISecondAttributionSdk> sdk,
                         std::shared_ptr<IUserSettingsStorage> userSettings,
                         std::shared_ptr<const sdk::SdkSettings> settings = nullptr);

  engine::Task<bool> InitializeSDK(bool isDebug) override;
  void SetupConsents() override;
  void SetupCustomerId(const std::string& id) override;

 private:
  std::vector<std::shared_ptr<IAttributionIdController>> _attributionIdControllers;
  std::vector<std::shared_ptr<IExternalAttributionReporter>> _reporters;
  std::shared_ptr<sdk::analytics::ISecondAttributionSdk> _sdk;
  std::shared_ptr<IUserSettingsStorage> _userSettings;
  std::string _appToken;
  std::string _socialAppId;
  bool _initialized = false;
};
