#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "playerdata/ICloudSaveController.h"
// Complete types for the container, which binds this class by its constructor's dependencies.
#include "playerdata/IPlayerDataStorageController.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Identity.h"
#include "sdk/cloud/Storage.h"

// Keeps the cloud copy of the whole player data as one file per player and build environment in the cloud
// file storage: "users/<id>/<Dev|Stage|Prod>/gameData.json" in the bucket of the sdk setting
// "cloud.saveBucket" (the default bucket when it is blank). Uploads are refused until a load for the
// current id ended with a definite answer, so a copy that was never seen cannot be overwritten. Main thread.
class FileCloudSaveController final : public ICloudSaveController {
 public:
  // Carries a storage failure to crash reporting.
  class CloudStorageException : public engine::Exception {
   public:
    CloudStorageException(const std::string& message, std::exception_ptr inner)
        : engine::Exception(message, std::move(inner)) {}
    std::string TypeName() const override { return "CloudStorageException"; }
  };

  static constexpr const char* kBucketSetting = "cloud.saveBucket";
  // A larger cloud file is refused (Failed) instead of being read into memory whole.
  static constexpr std::int64_t kMaxDownloadBytes = 64LL * 1024 * 1024;
  static constexpr std::size_t kBackupsKept = 3;

  using Inject = engine::di::Deps<IPlayerDataStorageController, sdk::cloud::IAuth, sdk::cloud::IStorage,
                                  sdk::cloud::ICrashReporter>;
  using Interfaces = engine::di::Implements<ICloudSaveController>;
  FileCloudSaveController(std::shared_ptr<IPlayerDataStorageController> playerDataStorageController,
                          std::shared_ptr<sdk::cloud::IAuth> auth, std::shared_ptr<sdk::cloud::IStorage> storage,
                          std::shared_ptr<sdk::cloud::ICrashReporter> crashReporter);
  ~FileCloudSaveController() override;

  bool IsUploading() const override;
  bool IsCloudLoadVerified() const override;
  bool RequiresSignIn() const override { return true; }
  bool IsCloudAvailable() const override { return true; }
  void SetupSaveId(const std::string& id) override;
  engine::Task<bool> TrySaveToCloudAsync(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;
  // Bytes that are a save payload are applied through the storage controller; bytes that are a legacy
  // single-file save replace the local saves (after a backup) and are imported. Anything else is refused
  // with an error line and every local file kept: false.
  engine::Task<bool> UploadToGamedataSilent(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override;
  engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>> TryLoadFromCloudAsync() override;

  // The object path of the cloud file of `id` in the build environment in use.
  static std::string GameDataPath(const std::string& id);

 private:
  struct Core;
  // The flows hold the core, so a wait that outlives the controller cannot dangle.
  static engine::Task<CloudLoadResult> LoadFlow(std::shared_ptr<Core> self);
  static engine::Task<bool> SaveFlow(std::shared_ptr<Core> self, std::shared_ptr<const std::vector<std::uint8_t>> bytes);

  std::shared_ptr<Core> core_;
};
