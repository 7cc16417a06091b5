/*
 * Loads the asset group StartLabel unless the remote assets manager already reports it loaded.
 */
#include "content/IMapContentLoadController.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/task/Task.h"

engine::Task<> MapContentLoadController::CheckAndLoadStartContent() {
  if (_remoteAssets->IsGroupLoaded({StartLabel})) co_return;
  co_await _remoteAssets->LoadGroupAsync(StartLabel);
}
