/*
 * Answers false from a coroutine that awaits nothing.
 */
#include "engine/task/Task.h"
#include "playerdata/IFirstLaunchCloudFlowController.h"

engine::Task<bool> LocalFirstLaunchCloudFlow::ResolveAsync() {
  co_return false;
}
