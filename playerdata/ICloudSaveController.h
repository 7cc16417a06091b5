#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Enum.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"

DROMAK_ENUM(CloudLoadStatus, std::int32_t, Loaded = 0, NotFound = 1, Failed = 2)

// One load of the cloud copy: the bytes come only with Loaded.
struct CloudLoadResult {
  std::shared_ptr<const std::vector<std::uint8_t>> Bytes;
  CloudLoadStatus Status = CloudLoadStatus::NotFound;

  static CloudLoadResult LoadedResult(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    return CloudLoadResult{std::move(bytes), CloudLoadStatus::Loaded};
  }
  static CloudLoadResult NotFoundResult() { return CloudLoadResult{nullptr, CloudLoadStatus::NotFound}; }
  static CloudLoadResult FailedResult() { return CloudLoadResult{nullptr, CloudLoadStatus::Failed}; }
};

// The copy of the whole player data kept in the cloud. Users set the id first, then load (which settles
// verification), then may apply the loaded bytes; uploads are refused before verification. Loads and uploads
// never throw for storage, identity or network failures: they end with Failed, null or false.
class ICloudSaveController {
 public:
  virtual ~ICloudSaveController() = default;
  // An upload is in flight.
  virtual bool IsUploading() const = 0;
  // True once a load for the current id ended in a way the controller trusts (Loaded, or a NotFound it could
  // verify), so an upload cannot overwrite a copy that was never seen.
  virtual bool IsCloudLoadVerified() const = 0;
  // The cloud copy is kept per signed-in user.
  virtual bool RequiresSignIn() const = 0;
  virtual bool IsCloudAvailable() const = 0;
  // The id the whole player data is stored under; may be empty.
  virtual void SetupSaveId(const std::string& id) = 0;
  // Uploads the payload; true only when it was stored.
  virtual engine::Task<bool> TrySaveToCloudAsync(std::shared_ptr<const std::vector<std::uint8_t>> bytes) = 0;
  // Applies downloaded cloud bytes to the local game data and restarts the local load; true when applied.
  virtual engine::Task<bool> UploadToGamedataSilent(std::shared_ptr<const std::vector<std::uint8_t>> bytes) = 0;
  virtual engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() = 0;
  // The bytes of a Loaded result, else null.
  virtual engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>> TryLoadFromCloudAsync() = 0;
};

// The offline cloud save: no cloud, nothing stored, every load a trusted NotFound.
class MockCloudSaveController final : public ICloudSaveController {
 public:
  using Interfaces = engine::di::Implements<ICloudSaveController>;
  bool IsUploading() const override { return false; }
  bool IsCloudLoadVerified() const override { return true; }
  bool RequiresSignIn() const override { return false; }
  bool IsCloudAvailable() const override { return false; }
  void SetupSaveId(const std::string&) override {}
  engine::Task<bool> TrySaveToCloudAsync(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;
  engine::Task<bool> UploadToGamedataSilent(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override;
  engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>> TryLoadFromCloudAsync() override;
};
