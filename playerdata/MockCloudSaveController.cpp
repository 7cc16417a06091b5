/*
 * Gives fixed answers in already completed tasks and ignores the payloads: saving reports false
 * and loading reports not found or null, while the silent upload reports true. A caller that
 * awaits these tasks is therefore not held up.
 */
#include "engine/task/Task.h"
#include "playerdata/ICloudSaveController.h"

engine::Task<bool> MockCloudSaveController::TrySaveToCloudAsync(std::shared_ptr<const std::vector<std::uint8_t>>) {
  return engine::Task<bool>::FromResult(false);
}

// Nothing is applied: there is no cloud copy to apply.
engine::Task<bool> MockCloudSaveController::UploadToGamedataSilent(std::shared_ptr<const std::vector<std::uint8_t>>) {
  return engine::Task<bool>::FromResult(true);
}

engine::Task<CloudLoadResult> MockCloudSaveController::LoadFromCloudWithStatusAsync() {
  return engine::Task<CloudLoadResult>::FromResult(CloudLoadResult::NotFoundResult());
}

engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>> MockCloudSaveController::TryLoadFromCloudAsync() {
  return engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>>::FromResult(nullptr);
}
