#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/IUserAuthenticationController.h"
#include "platform/notifications/INotifications.h"

class GameConfigSO;
class IAnalyticsEventDispatcher;
class IAnalyticsSDKStateController;
class ICloudSaveController;
class ICloudSavePopupController;
class IFacebookService;
class IGeneralFlagsStorage;
class IMetaProfileSyncController;
class IShowConsentController;
class IStoreAuthenticationController;
class IUserSettingsStorage;
struct CloudLoadResult;
namespace sdk::ads {
class IThirdAdNetwork;
}
namespace sdk::notifications {
class ILocalNotifications;
}

// The account part of the boot: the store sign-in and the cloud-save check, then on the board the consent
// and the analytics start. A failed sign-in or a cloud check that does not settle never stops the boot:
// the player plays on without a cloud identity, and the next boot asks the cloud again.
class UserAuthenticationController final : public IUserAuthenticationController {
 public:
  static constexpr int CloudLoadAttempts = 3;
  // Seconds of real time before each repeated cloud load.
  static constexpr double CloudLoadRetryDelay = 2.0;
  // Seconds of real time the whole cloud load may take, retries included.
  static constexpr double CloudLoadTimeLimit = 30.0;

  using Interfaces = engine::di::Implements<IUserAuthenticationController>;
  using Inject = engine::di::Deps<
      IStoreAuthenticationController, engine::di::Lazy<ICloudSaveController>,
      engine::di::Lazy<ICloudSavePopupController>, engine::di::Lazy<engine::di::Optional<IMetaProfileSyncController>>,
      engine::di::Lazy<IAnalyticsSDKStateController>, IUserSettingsStorage, IGeneralFlagsStorage,
      IShowConsentController, IFacebookService, IAnalyticsEventDispatcher, engine::di::Optional<GameConfigSO>,
      engine::di::Optional<sdk::notifications::ILocalNotifications>, engine::di::Optional<sdk::ads::IThirdAdNetwork>>;

  UserAuthenticationController(std::shared_ptr<IStoreAuthenticationController> authController,
                               engine::di::Lazy<ICloudSaveController> cloudSaveController,
                               engine::di::Lazy<ICloudSavePopupController> cloudSavePopupController,
                               engine::di::Lazy<engine::di::Optional<IMetaProfileSyncController>> metaProfileSync,
                               engine::di::Lazy<IAnalyticsSDKStateController> analyticsSdkState,
                               std::shared_ptr<IUserSettingsStorage> userSettings,
                               std::shared_ptr<IGeneralFlagsStorage> generalFlags,
                               std::shared_ptr<IShowConsentController> showConsent,
                               std::shared_ptr<IFacebookService> facebook,
                               std::shared_ptr<IAnalyticsEventDispatcher> analyticsDispatcher,
                               std::shared_ptr<GameConfigSO> gameConfig,
                               std::shared_ptr<sdk::notifications::ILocalNotifications> localNotifications,
                               std::shared_ptr<sdk::ads::IThirdAdNetwork> audienceNetwork);

  engine::Task<> InitializePlatformServices() override;
  engine::Task<> Initialization() override;
  void MarkFirstLaunchDataReady() override;
  engine::Task<> EnsureConsentAndInitializeAnalytics() override;
  bool IsUserDataReady() const override { return _userDataIsReady; }
  std::shared_ptr<INotifications> Notifications() const override { return _notifications; }
  bool IsSignedIn() const override;
  std::string UserID() const override;
  std::string StoreUserID() const override;

 private:
  // True when the cloud question is settled for good.
  engine::Task<bool> CloudSaveSync();
  engine::Task<> EnsureConsentAsync();
  // Static, so a load that outlives its time limit holds only the cloud save controller.
  static engine::Task<CloudLoadResult> LoadWithRetriesAsync(std::shared_ptr<ICloudSaveController> cloudSave);

  std::shared_ptr<IStoreAuthenticationController> _authController;
  engine::di::Lazy<ICloudSaveController> _cloudSaveController;
  engine::di::Lazy<ICloudSavePopupController> _cloudSavePopupController;
  engine::di::Lazy<engine::di::Optional<IMetaProfileSyncController>> _metaProfileSync;
  engine::di::Lazy<IAnalyticsSDKStateController> _analyticsSdkState;
  std::shared_ptr<IUserSettingsStorage> _userSettings;
  std::shared_ptr<IGeneralFlagsStorage> _generalFlags;
  std::shared_ptr<IShowConsentController> _showConsent;
  std::shared_ptr<IFacebookService> _facebook;
  std::shared_ptr<IAnalyticsEventDispatcher> _analyticsDispatcher;
  std::shared_ptr<GameConfigSO> _gameConfig;
  std::shared_ptr<sdk::notifications::ILocalNotifications> _localNotifications;
  std::shared_ptr<sdk::ads::IThirdAdNetwork> _audienceNetwork;
  std::shared_ptr<INotifications> _notifications;
  bool _platformServicesInitialized = false;
  bool _consentAndAnalyticsInitialized = false;
  bool _userDataIsReady = false;
};
