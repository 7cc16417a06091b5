/*
 * Completes without awaiting anything, reporting that no cloud save was applied.
 */
#include "engine/task/Task.h"
#include "playerdata/IFirstLaunchCloudFlowController.h"

engine::Task<bool> FirstLaunchCloudFlowController::ResolveAsync() {
  co_return false;
}
