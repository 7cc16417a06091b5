#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "platform/IAttributionIdController.h"
#include "platform/ICloudStateController.h"
#include "platform/IConsentsController.h"
#include "platform/ICrashReportingStateController.h"
#include "platform/ICustomerIdController.h"
#include "platform/ISDKInitializer.h"
#include "platform/IUserAccountController.h"

class GameConfigSO;
class IAttributionStateController;
class ICloudSdkInitializer;
class IUserSettingsStorage;
namespace sdk::analytics {
class ICloudAnalytics;
}
namespace sdk::cloud {
class IAuth;
class ICrashReporter;
}  // namespace sdk::cloud

// The cloud SDK's part in the analytics start: waits for the SDK's dependency check, sets the cloud
// analytics user properties, hands it the player's stored consent choice, sets the crash-reporting user and
// answers for the player's cloud account. From its construction on it forwards every logged exception to
// the crash reporter, cut to a bounded length.
class CloudStateController final : public ICloudStateController,
                                   public ISDKInitializer,
                                   public IConsentsController,
                                   public ICrashReportingStateController,
                                   public ICustomerIdController,
                                   public IAttributionIdController,
                                   public IUserAccountController {
 public:
  // The first attribution SDK's device id is kept under its short name and "_id".
  static constexpr const char* AttributionDeviceIdKey = "attribution1_id";
  // The longest exception text forwarded to the crash reporter, in bytes.
  static constexpr std::size_t MaxForwardedExceptionBytes = 16 * 1024;

  using Inject = engine::di::Deps<IAttributionStateController, ICloudSdkInitializer, sdk::analytics::ICloudAnalytics,
                                  sdk::cloud::ICrashReporter, engine::di::Optional<sdk::cloud::IAuth>,
                                  engine::di::Optional<IUserSettingsStorage>, engine::di::Optional<GameConfigSO>>;
  using Interfaces =
      engine::di::Implements<ICloudStateController, ISDKInitializer, IConsentsController, ICrashReportingStateController,
                             ICustomerIdController, IAttributionIdController, IUserAccountController>;

  CloudStateController(std::shared_ptr<IAttributionStateController> attributionStateController,
                       std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                       std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics,
                       std::shared_ptr<sdk::cloud::ICrashReporter> crashReporter, std::shared_ptr<sdk::cloud::IAuth> auth,
                       std::shared_ptr<IUserSettingsStorage> userSettings, std::shared_ptr<GameConfigSO> gameConfig);
  ~CloudStateController() override;
  CloudStateController(const CloudStateController&) = delete;
  CloudStateController& operator=(const CloudStateController&) = delete;

  engine::Task<bool> EnsureDependenciesAsync() override;
  engine::Task<bool> InitializeSDK(bool isDebug) override;
  void SetupConsents() override;
  void SetupCrashReporting(const std::string& userId) override;
  void SetupCustomerId(const std::string& id) override;
  void SetAttributionId(const std::string& source, const std::string& id) override;
  bool HaveAccount() override;
  engine::DateTime GetUserRegistrationDate() override;
  void SetUserProperty(const std::string& name, const std::string& value);

  // The text forwarded for one logged exception.
  static std::string CrashLogText(std::string_view message, std::string_view stackTrace);

 private:
  static engine::Task<bool> Initialize(std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                                       std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics,
                                       std::shared_ptr<GameConfigSO> gameConfig, bool isDebug);

  std::shared_ptr<IAttributionStateController> _attributionStateController;
  std::shared_ptr<ICloudSdkInitializer> _sdkInitializer;
  std::shared_ptr<sdk::analytics::ICloudAnalytics> _analytics;
  std::shared_ptr<sdk::cloud::ICrashReporter> _crashReporter;
  std::shared_ptr<sdk::cloud::IAuth> _auth;
  std::shared_ptr<IUserSettingsStorage> _userSettings;
  std::shared_ptr<GameConfigSO> _gameConfig;
  engine::SubscriptionToken _logSubscription = 0;
};
