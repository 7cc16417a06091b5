#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/functions/IBackendController.h"
#include "backend/profile/IServerProfileGameRefresh.h"
#include "engine/DateTime.h"
#include "engine/di/Deps.h"
#include "features/remoterewards/IRemoteRewardsController.h"
#include "platform/IAnalyticsSDKStateController.h"
#include "platform/ICloudStateController.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "playerdata/ICloudSaveController.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/IStartupFlow.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "ui/tutorial/ITutorialController.h"

// The account and cloud side of the game scene's start: signs the player in, starts the background check of
// the cloud copy, asks the backend for gifts and a newer save (and applies that save), starts the language
// choice and hands the player's id to analytics, then marks the player data ready for the game. At app start
// it opens the start-up black box's valve as soon as the cloud SDK is there. Main thread.
class PlatformController final : public IPlatformController,
                                 public std::enable_shared_from_this<PlatformController> {
 public:
  static constexpr const char* ClassName = "PlatformController";
  // One load of the background cloud check is given up after this much real time.
  static constexpr engine::TimeSpan CloudVerifyAttemptTimeout = engine::TimeSpan(0, 0, 60);
  static constexpr double CloudVerifyMaxBackoffSeconds = 60.0;
  // Put before the install's own random id when no account is signed in.
  static constexpr const char* DeviceIdPrefix = "DeviceUniqueIdentifier:";

  // The one controller; set by the constructor.
  static inline PlatformController* Inst = nullptr;

  using Inject = engine::di::Deps<
      IStoreAuthenticationController, engine::di::Lazy<ICloudSaveController>,
      engine::di::Lazy<IAnalyticsSDKStateController>, engine::di::Lazy<IAnalyticsEventDispatcher>,
      IGeneralFlagsStorage, engine::di::Lazy<IBackendController>, IRemoteRewardsController, IStartupStageGuard,
      ICloudStateController, engine::di::Lazy<ITutorialController>, engine::di::Optional<GameConfigSO>, IStartupFlow,
      engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>>, engine::di::Lazy<IUserSettingsStorage>>;
  using Interfaces = engine::di::Implements<IPlatformController>;

  PlatformController(std::shared_ptr<IStoreAuthenticationController> authController,
                     engine::di::Lazy<ICloudSaveController> cloudSaveController,
                     engine::di::Lazy<IAnalyticsSDKStateController> analyticsStateController,
                     engine::di::Lazy<IAnalyticsEventDispatcher> analyticsEventDispatcher,
                     std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
                     engine::di::Lazy<IBackendController> backendController,
                     std::shared_ptr<IRemoteRewardsController> remoteRewardsController,
                     std::shared_ptr<IStartupStageGuard> stageGuard,
                     std::shared_ptr<ICloudStateController> cloudStateController,
                     engine::di::Lazy<ITutorialController> tutorialController,
                     std::shared_ptr<GameConfigSO> gameConfig, std::shared_ptr<IStartupFlow> startupFlow,
                     engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> gameRefresh,
                     engine::di::Lazy<IUserSettingsStorage> userSettings);
  ~PlatformController() override;

  engine::Task<> Initialization() override;
  void FlushStartupBlackBox(bool analyticsReady) override;
  void OpenBlackBoxValveEarly() override;
  void MarkUserDataReady(std::string_view reason) override;
  bool UserDataIsReady() const override { return _userDataIsReady; }

  // The cloud identity's user id; empty while signed out.
  std::string UserID() const;

 private:
  using Self = PlatformController;

  static engine::Task<> InitializationBody(std::shared_ptr<Self> self);
  void CloudSaveSync();
  static engine::Task<> VerifyCloudInBackgroundAsync(std::shared_ptr<Self> self);
  static engine::Task<> CheckBackendStatus(std::shared_ptr<Self> self);
  static engine::Task<> LoadAndApplyPendingSave(std::shared_ptr<Self> self);
  static engine::Task<> SetupUserDetailsAsync(std::shared_ptr<Self> self, std::string userId);
  static engine::Task<> OpenBlackBoxValveEarlyAsync(std::shared_ptr<Self> self);
  void ConfigureLanguage();

  std::shared_ptr<IStoreAuthenticationController> _authController;
  engine::di::Lazy<ICloudSaveController> _cloudSaveController;
  engine::di::Lazy<IAnalyticsSDKStateController> _analyticsStateController;
  engine::di::Lazy<IAnalyticsEventDispatcher> _analyticsEventDispatcher;
  std::shared_ptr<IGeneralFlagsStorage> _generalFlagsStorage;
  engine::di::Lazy<IBackendController> _backendController;
  std::shared_ptr<IRemoteRewardsController> _remoteRewardsController;
  std::shared_ptr<IStartupStageGuard> _stageGuard;
  std::shared_ptr<ICloudStateController> _cloudStateController;
  engine::di::Lazy<ITutorialController> _tutorialController;
  std::shared_ptr<GameConfigSO> _gameConfig;
  std::shared_ptr<IStartupFlow> _startupFlow;
  // The running game, read anew after a pending save was applied to it; absent where no game scene is built.
  engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> _gameRefresh;
  // The player's stored analytics consent: without it no id goes to the analytics SDKs from here.
  engine::di::Lazy<IUserSettingsStorage> _userSettings;
  bool _userDataIsReady = false;
};
