#include "engine/task/Task.h"
#include "playerdata/ICloudSaveController.h"

engine::Task<CloudLoadResult> MockCloudSaveController::LoadFromCloudWithStatusAsync() {
  return engine::Task<CloudLoadResult>::FromResult(CloudLoadResult{nullptr, CloudLoadStatus::NotFound});
}
