#pragma once

#include <memory>

#include "config/IRemoteConfigs.h"
#include "config/RemoteConfigsSettings.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "platform/ILocalization.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "startup/IInitializableManager.h"
#include "startup/IScenesController.h"
#include "startup/StartupScenes.h"
#include "startup/foundation/GameConfigSO.h"

// Runs the boot once its container creates it. This is the short boot that stands until the full flow
// (sign-in, start content, game root) replaces it: the player data load, the configuration from the local
// cache or a fetch, the first language of a new installation, the three initialisation phases, then the
// game scene, then the bootstrap scene goes.
class BootstrapController final {
 public:
  static constexpr const char* BootstrapSceneName = StartupScenes::BootstrapScene;

  using Inject = engine::di::Deps<IScenesController, IInitializableManager, IPlayerDataStorageController,
                                  IRemoteConfigs, RemoteConfigsSettings, GameConfigSO, ILocalization>;

  BootstrapController(std::shared_ptr<IScenesController> scenesController,
                      std::shared_ptr<IInitializableManager> initializableManager,
                      std::shared_ptr<IPlayerDataStorageController> playerData,
                      std::shared_ptr<IRemoteConfigs> remoteConfigs,
                      std::shared_ptr<RemoteConfigsSettings> remoteConfigsSettings,
                      std::shared_ptr<GameConfigSO> gameConfig,
                      std::shared_ptr<ILocalization> localization);

  // Completes when the boot has ended (the bootstrap scene is unloaded, or the boot stopped without a
  // configuration), or fails with its error.
  engine::Task<> Completion() const { return flow_; }

 private:
  engine::Task<> RunBootstrapFlow();
  // True once the configuration is ready: from local data, else from a fetch.
  engine::Task<bool> ActivateConfiguration();

  std::shared_ptr<IScenesController> scenesController_;
  std::shared_ptr<IInitializableManager> initializableManager_;
  std::shared_ptr<IPlayerDataStorageController> playerData_;
  std::shared_ptr<IRemoteConfigs> remoteConfigs_;
  std::shared_ptr<RemoteConfigsSettings> remoteConfigsSettings_;
  std::shared_ptr<GameConfigSO> gameConfig_;
  std::shared_ptr<ILocalization> localization_;
  engine::Task<> flow_;
};
