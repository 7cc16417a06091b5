#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "startup/StartupScenes.h"

#include "backend/IMetaProfileSyncController.h"
#include "core/IServerClock.h"
#include "backend/IServerTimeSanitization.h"
#include "config/IRemoteConfigs.h"
#include "config/RemoteConfigsSettings.h"
#include "content/ILoadscreenController.h"
#include "content/IAddressablesMapLoadController.h"
#include "core/ILocalization.h"
#include "platform/IHardUpdateChecker.h"
#include "platform/IHardUpdateController.h"
#include "platform/IUserAuthenticationController.h"
#include "playerdata/IFirstLaunchCloudFlowController.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/ISaveCorruptionReport.h"
#include "startup/IGameStartupController.h"
#include "startup/IInitializableManager.h"
#include "startup/StartupFlow.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IScenesController.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "ui/ICharacterScreenController.h"

// Runs the boot once its container creates it: from the bootstrap scene's container to the game scene,
// in the fast first-launch variant on a clean install and the classic one otherwise. It ends done (the
// bootstrap scene is unloaded), on a forced update, or when the game start fails; without a
// configuration it asks the player through the stage guard's retry prompt and fetches again.
class BootstrapController final {
 public:
  static constexpr const char* BootstrapSceneName = StartupScenes::BootstrapScene;
  // The stage the guard names while the boot fetches a configuration it could not find locally.
  static constexpr const char* RemoteConfigsFetchStage = "remote_configs_fetch";

  using Inject = engine::di::Deps<RemoteConfigsSettings, IRemoteConfigs, engine::di::Optional<GameConfigSO>,
                                  IUserAuthenticationController, IHardUpdateChecker, IHardUpdateController,
                                  ILoadscreenController, IAddressablesMapLoadController, IScenesController,
                                  IInitializableManager, IPlayerDataStorageController, IGameStartupController,
                                  ILocalization, ICharacterScreenController, IMetaProfileSyncController, IServerClock,
                                  IServerTimeSanitization, StartupFlow, IFirstLaunchCloudFlowController,
                                  engine::di::Optional<IStartupStageGuard>, engine::di::Optional<ISaveCorruptionReport>>;

  BootstrapController(std::shared_ptr<RemoteConfigsSettings> remoteConfigsSettings,
                      std::shared_ptr<IRemoteConfigs> remoteConfigs, std::shared_ptr<GameConfigSO> gameConfig,
                      std::shared_ptr<IUserAuthenticationController> userAuthentication,
                      std::shared_ptr<IHardUpdateChecker> hardUpdateChecker,
                      std::shared_ptr<IHardUpdateController> hardUpdateController,
                      std::shared_ptr<ILoadscreenController> loadscreenController,
                      std::shared_ptr<IAddressablesMapLoadController> mapContentLoadController,
                      std::shared_ptr<IScenesController> scenesController,
                      std::shared_ptr<IInitializableManager> initializableManager,
                      std::shared_ptr<IPlayerDataStorageController> playerDataStorageController,
                      std::shared_ptr<IGameStartupController> gameStartupController,
                      std::shared_ptr<ILocalization> localization,
                      std::shared_ptr<ICharacterScreenController> characterScreenController,
                      std::shared_ptr<IMetaProfileSyncController> metaProfileSyncController,
                      std::shared_ptr<IServerClock> serverClock,
                      std::shared_ptr<IServerTimeSanitization> serverTimeSanitization,
                      std::shared_ptr<StartupFlow> startupFlow,
                      std::shared_ptr<IFirstLaunchCloudFlowController> firstLaunchCloudFlowController,
                      std::shared_ptr<IStartupStageGuard> startupStageGuard,
                      std::shared_ptr<ISaveCorruptionReport> saveCorruptionReport = nullptr);

  // Completes when the boot has ended, however it ended, or fails with its error.
  engine::Task<> Completion() const { return flow_; }

 private:
  engine::Task<> RunBootstrapFlow();
  // The boot up to the initialisation phases; false when it stops.
  engine::Task<bool> Run();
  engine::Task<bool> ResolveFirstLaunchCloudAsync();
  engine::Task<bool> FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings,
                                        std::shared_ptr<GameConfigSO> config);

  std::shared_ptr<RemoteConfigsSettings> _remoteConfigsSettings;
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<GameConfigSO> _gameConfig;
  std::shared_ptr<IUserAuthenticationController> _userAuthentication;
  std::shared_ptr<IHardUpdateChecker> _hardUpdateChecker;
  std::shared_ptr<IHardUpdateController> _hardUpdateController;
  std::shared_ptr<ILoadscreenController> _loadscreenController;
  std::shared_ptr<IAddressablesMapLoadController> _mapContentLoadController;
  std::shared_ptr<IScenesController> _scenesController;
  std::shared_ptr<IInitializableManager> _initializableManager;
  std::shared_ptr<IPlayerDataStorageController> _playerDataStorageController;
  std::shared_ptr<IGameStartupController> _gameStartupController;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<ICharacterScreenController> _characterScreenController;
  std::shared_ptr<IMetaProfileSyncController> _metaProfileSyncController;
  std::shared_ptr<IServerClock> _serverClock;
  std::shared_ptr<IServerTimeSanitization> _serverTimeSanitization;
  std::shared_ptr<StartupFlow> _startupFlow;
  std::shared_ptr<IFirstLaunchCloudFlowController> _firstLaunchCloudFlowController;
  std::shared_ptr<IStartupStageGuard> _startupStageGuard;
  // A save that cannot be read blocks the start: the boot does not call itself done.
  std::shared_ptr<ISaveCorruptionReport> _saveCorruptionReport;
  engine::Task<> flow_;
};
