#pragma once

#include <memory>

#include "backend/functions/IBackendController.h"
#include "backend/profile/IServerProfileGameRefresh.h"
#include "engine/di/Deps.h"
#include "features/remoterewards/IBackendRewardsSyncController.h"
#include "features/remoterewards/IRemoteRewardsController.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "playerdata/ICloudSaveController.h"

// Runs one backend check for the signed-in player: the issued gifts go to the rewards controller, and a
// pending save update (the backend's copy wins) is loaded from the cloud, applied to the local player data,
// confirmed to the backend and, while the game runs, read into it.
class BackendRewardsSyncController final : public IBackendRewardsSyncController,
                                           public std::enable_shared_from_this<BackendRewardsSyncController> {
 public:
  static constexpr const char* ClassName = "BackendRewardsSyncController";

  using Inject =
      engine::di::Deps<engine::di::Lazy<IBackendController>, IStoreAuthenticationController,
                       engine::di::Lazy<ICloudSaveController>, IGeneralFlagsStorage, IRemoteRewardsController,
                       engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>>>;
  using Interfaces = engine::di::Implements<IBackendRewardsSyncController>;

  BackendRewardsSyncController(engine::di::Lazy<IBackendController> backendController,
                               std::shared_ptr<IStoreAuthenticationController> authController,
                               engine::di::Lazy<ICloudSaveController> cloudSaveController,
                               std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
                               std::shared_ptr<IRemoteRewardsController> remoteRewardsController,
                               engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> gameRefresh);

  engine::Task<> SyncAsync() override;

 private:
  using Self = BackendRewardsSyncController;

  static engine::Task<> SyncBody(std::shared_ptr<Self> self);
  static engine::Task<> LoadAndApplyPendingSave(std::shared_ptr<Self> self);

  engine::di::Lazy<IBackendController> _backendController;
  std::shared_ptr<IStoreAuthenticationController> _authController;
  engine::di::Lazy<ICloudSaveController> _cloudSaveController;
  std::shared_ptr<IGeneralFlagsStorage> _generalFlagsStorage;
  std::shared_ptr<IRemoteRewardsController> _remoteRewardsController;
  // The running game, refreshed after an applied save; absent where no game scene is built.
  engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> _gameRefresh;
};
