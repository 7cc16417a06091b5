#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "playerdata/ICloudSaveController.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "platform/cloudsave/ICloudSaveAnalyticsEventSender.h"
#include "platform/cloudsave/IGameCenterClient.h"

// The cloud copy in the store's game-center profile: one envelope text per player. Uploads wait for a
// load that read the profile for certain, retry with pauses and yield to a newer remote copy; permanent or
// repeated failures switch the cloud off until the app restarts.
class GameCenterCloudSaveController final : public ICloudSaveController {
 public:
  static constexpr int MaxSyncAttempts = 3;
  static constexpr int MaxConsecutiveFailedLoads = 3;
  static constexpr double InitialRetryDelaySeconds = 2;
  // A remote copy stamped further than this past the server clock's now was written under a clock set
  // ahead; it is not overwritten, since its stamp says nothing about which copy is newer.
  static constexpr std::int64_t FutureTimestampToleranceMs = 24LL * 60 * 60 * 1000;

  using Inject = engine::di::Deps<IGameCenterClient, IPlayerDataStorageController, ICloudSaveAnalyticsEventSender>;
  using Interfaces = engine::di::Implements<ICloudSaveController>;

  GameCenterCloudSaveController(std::shared_ptr<IGameCenterClient> client,
                                std::shared_ptr<IPlayerDataStorageController> playerDataStorageController,
                                std::shared_ptr<ICloudSaveAnalyticsEventSender> analyticsEventSender);

  bool IsUploading() const override { return _isUploading; }
  bool IsCloudLoadVerified() const override { return _isCloudLoadVerified; }
  bool RequiresSignIn() const override { return false; }
  bool IsCloudAvailable() const override;
  void SetupSaveId(const std::string&) override {}
  engine::Task<bool> TrySaveToCloudAsync(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;
  engine::Task<bool> UploadToGamedataSilent(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override;
  engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>> TryLoadFromCloudAsync() override;

 private:
  engine::Task<bool> SyncWithRetriesAsync(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  engine::Task<bool> RemoteIsNewerAsync(std::int64_t localTimestampMs);
  CloudLoadResult MarkVerifiedNotFound(const char* blackBoxReason);
  CloudLoadResult UnverifiedNotFound(const char* blackBoxReason);
  void MarkSessionUnavailable(const std::string& reason);

  bool _isUploading = false;
  bool _isCloudLoadVerified = false;
  std::shared_ptr<IGameCenterClient> _client;
  std::shared_ptr<IPlayerDataStorageController> _playerDataStorageController;
  std::shared_ptr<ICloudSaveAnalyticsEventSender> _analyticsEventSender;
  bool _sessionUnavailable = false;
  std::int32_t _consecutiveFailedLoads = 0;
};
