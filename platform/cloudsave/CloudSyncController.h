#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "platform/IGameLoadState.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/IUserAuthenticationController.h"
#include "playerdata/ICloudSaveController.h"
#include "playerdata/ICloudSaveTrigger.h"
#include "playerdata/ICloudSyncController.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "startup/foundation/Initializables.h"

// Decides when the whole player data goes to the cloud copy. Every save request of a frame becomes one
// upload at the end of that frame; the payload (the compact JSON array of every storage's model, in storage
// order) is built spread over frames, and it is not uploaded again while it equals the last one stored.
// Nothing goes up before the game is ready, the player is signed in where the cloud needs it, the
// first-launch question is answered and the cloud copy was read for certain.
class CloudSyncController final : public ICloudSyncController,
                                  public IInitializable,
                                  public engine::IDisposable,
                                  public std::enable_shared_from_this<CloudSyncController> {
 public:
  static constexpr const char* ClassName = "CloudSyncController";
  // The build's share of one frame, outside a flush.
  static constexpr std::int64_t MaxTimePerFrameMs = 10;

  using Inject = engine::di::Deps<ICloudSaveController, IPlayerDataStorageController, IUserAuthenticationController,
                                  IGeneralFlagsStorage, engine::di::List<ICloudSaveTrigger>, IGameLoadState>;
  using Interfaces = engine::di::Implements<ICloudSyncController, IInitializable, engine::IDisposable>;

  CloudSyncController(std::shared_ptr<ICloudSaveController> cloudSaveController,
                      std::shared_ptr<IPlayerDataStorageController> playerDataStorageController,
                      std::shared_ptr<IUserAuthenticationController> userAuthentication,
                      std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
                      engine::di::List<ICloudSaveTrigger> saveTriggers, std::shared_ptr<IGameLoadState> gameLoadState);
  ~CloudSyncController() override;

  // Builds and uploads at once, without spreading the build over frames.
  engine::Task<> FlushAsync() override;
  // A build (and its upload) under way, an end-of-frame upload scheduled, or a request left pending.
  bool IsSyncing() const override { return _isBuildingPayload || _isSaveTriggered || _isUploadPending; }
  // Subscribes to every trigger once the game is ready.
  void Initialize() override;
  void Dispose() override;

  // Schedules one upload at the end of the current frame; more requests in that frame join it.
  void RequestUpload();
  // The gated build, hash and upload.
  engine::Task<> UploadData(bool immediate);

  // 64-bit FNV-1a of the bytes; the start value for none.
  static std::uint64_t ComputeHash(const std::vector<std::uint8_t>* bytes);

 private:
  using Self = CloudSyncController;
  using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;

  static engine::Task<> DelayedInitialize(std::weak_ptr<Self> weak, engine::CancellationToken token);
  static engine::Task<> UploadDataOnEndOfFrame(std::shared_ptr<Self> self);
  static engine::Task<> UploadBody(std::shared_ptr<Self> self, bool immediate);
  static engine::Task<Payload> BuildPayload(std::shared_ptr<Self> self, bool immediate);
  Payload KeptPayload(const std::string& text);
  void OnSaveTriggered(EMetaSavePriority priority);
  bool IsUserAuthenticated() const;
  void EndBuild();

  std::shared_ptr<ICloudSaveController> _cloudSaveController;
  std::shared_ptr<IPlayerDataStorageController> _playerDataStorageController;
  std::shared_ptr<IUserAuthenticationController> _userAuthentication;
  std::shared_ptr<IGeneralFlagsStorage> _generalFlagsStorage;
  engine::di::List<ICloudSaveTrigger> _saveTriggers;
  std::shared_ptr<IGameLoadState> _gameLoadState;

  std::mutex _uploadLock;
  bool _isBuildingPayload = false;
  bool _isSaveTriggered = false;
  bool _isUploadPending = false;
  std::uint64_t _lastUploadedHash = 0;
  bool _hasUploadedHash = false;
  bool _loggedPayloadSize = false;
  bool _subscribed = false;
  // The storages of the build under way, the text of each storage's model by storage position, the text of
  // the whole array and the payload handed on, all reused by every build.
  std::vector<std::shared_ptr<IPlayerDataStorage>> _storages;
  std::vector<std::string> _modelTexts;
  std::string _payloadText;
  std::shared_ptr<std::vector<std::uint8_t>> _payload;
  engine::CancellationTokenSource _lifetime;
};
