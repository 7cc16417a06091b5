/*
 * Ends the profile wait at once, without awaiting anything.
 */
#include "backend/IMetaProfileSyncController.h"
#include "engine/task/Task.h"

engine::Task<> MetaProfileSyncController::WaitForProfileResolvedAsync() {
  co_return;
}
