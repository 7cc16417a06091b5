/*
 * Ties the release of raid content to the raid scene's events: deactivation schedules a delayed
 * teardown under a fixed key, and activation cancels it. When the teardown runs it looks at the
 * scene and the screens again, then drops out, postpones itself by scheduling anew, or releases
 * everything in one pass. A shared alive flag connects the scheduled callback to this object's
 * life, and Dispose clears it.
 */
#include "features/raids/RaidUnloadController.h"

#include <utility>

#include "content/IDistrictContentContext.h"
#include "content/IFeatureUnloadScheduler.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/Log.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/ui/RaidScreensContainer.h"
#include "startup/foundation/IScenesController.h"
#include "ui/IViewProvider.h"

RaidUnloadController::RaidUnloadController(std::shared_ptr<IScenesController> scenesController,
                                           std::shared_ptr<IFeatureUnloadScheduler> unloadScheduler,
                                           std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                           std::shared_ptr<IRaidLocationController> raidLocationController,
                                           std::shared_ptr<IRaidScreenController> raidScreenController,
                                           std::shared_ptr<IViewProvider> viewProvider,
                                           std::shared_ptr<IDistrictContentContext> purge)
    : _scenesController(std::move(scenesController)),
      _unloadScheduler(std::move(unloadScheduler)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _raidLocationController(std::move(raidLocationController)),
      _raidScreenController(std::move(raidScreenController)),
      _viewProvider(std::move(viewProvider)),
      _purge(std::move(purge)) {}

RaidUnloadController::~RaidUnloadController() { Dispose(); }

void RaidUnloadController::Initialize() {
  // A repeated call must not subscribe twice, or one scene change would be handled twice.
  if (_subscribed || !_scenesController) return;
  _subscribed = true;
  _scenesController->OnRaidSceneDeactivated.Subscribe(this, &RaidUnloadController::ScheduleUnload);
  _scenesController->OnRaidSceneActivated.Subscribe(this, &RaidUnloadController::CancelScheduledUnload);
}

void RaidUnloadController::Dispose() {
  if (_subscribed && _scenesController) {
    _scenesController->OnRaidSceneDeactivated.UnsubscribeAll(this);
    _scenesController->OnRaidSceneActivated.UnsubscribeAll(this);
  }
  _subscribed = false;
  // The flag is still true only on the first Dispose, so the destructor's call after an explicit
  // one does not reach the scheduler again.
  if (*_alive) CancelScheduledUnload();
  *_alive = false;
}

void RaidUnloadController::ScheduleUnload() {
  if (!_unloadScheduler) return;
  // The callback keeps its own copy of the flag's pointer, so it can test the flag even after this
  // object is gone; only then does it touch this.
  _unloadScheduler->Schedule(UnloadKey, UnloadDelaySeconds, [this, alive = _alive] {
    if (*alive) Teardown();
  });
}

void RaidUnloadController::CancelScheduledUnload() {
  if (_unloadScheduler) _unloadScheduler->Cancel(UnloadKey);
}

void RaidUnloadController::Teardown() {
  // A raid entered again is using the content, so nothing is released or rescheduled; the next
  // deactivation schedules a new teardown.
  if (_scenesController && _scenesController->IsRaidSceneActive()) return;
  // Checked before anything is released, so a postponed teardown leaves the content of the open
  // screen whole.
  if (_raidScreenController && _raidScreenController->HasOpenScreens()) {
    ScheduleUnload();
    return;
  }
  if (_raidLocationController) _raidLocationController->ReleaseLoadedTiles();
  if (_viewProvider) _viewProvider->Release<RaidScreensContainer>();
  if (_remoteAssetsManager) _remoteAssetsManager->ReleaseGroup(RaidLabel);
  if (_raidScreenController) _raidScreenController->ResetScreens();
  engine::Log::Info("[RaidUnload] Released raid resources: [feature_raid]");
  // Runs after the releases above, so that what they let go of can count as unused.
  if (_purge) _purge->PurgeUnusedAssets(PurgeReason);
}
