#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"

DROMAK_ENUM(CloudLoadStatus, std::int32_t, Loaded = 0, NotFound = 1, Failed = 2)

// One load of the cloud copy: the bytes come only with Loaded.
struct CloudLoadResult {
  std::shared_ptr<const std::vector<std::uint8_t>> Bytes;
  CloudLoadStatus Status = CloudLoadStatus::NotFound;
};

// The copy of the whole player data kept in the cloud, as the boot's sign-in checks it.
class ICloudSaveController {
 public:
  virtual ~ICloudSaveController() = default;
  // The cloud copy is kept per signed-in user.
  virtual bool RequiresSignIn() const = 0;
  virtual bool IsCloudAvailable() const = 0;
  // The id the whole player data is stored under; may be empty.
  virtual void SetupSaveId(const std::string& id) = 0;
  // True once a load ended in a way the controller trusts (Loaded, or a NotFound it could verify).
  virtual bool IsCloudLoadVerified() const = 0;
  virtual engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() = 0;
};

// The offline cloud save: no cloud, nothing stored, every load a trusted NotFound.
class MockCloudSaveController final : public ICloudSaveController {
 public:
  using Interfaces = engine::di::Implements<ICloudSaveController>;
  bool RequiresSignIn() const override { return false; }
  bool IsCloudAvailable() const override { return false; }
  void SetupSaveId(const std::string&) override {}
  bool IsCloudLoadVerified() const override { return true; }
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override;
};
