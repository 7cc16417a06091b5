/*
 * Ties the release of fight resources to the scene events: a closing fight or raid scene schedules
 * it under one key, an opening one cancels it. The work itself happens in Release, which looks at
 * the scenes again first. Subscriptions are bound to this object, so Dispose has to remove them
 * before it goes.
 */
#include "fight/FightUnloadController.h"

#include <utility>

#include <fmt/format.h>

#include "content/IDistrictContentContext.h"
#include "content/IFeatureUnloadScheduler.h"
#include "content/IMapVisualProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/Log.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightRestartController.h"
#include "fight/IFightSlots.h"
#include "fight/IFightUIController.h"
#include "startup/foundation/IScenesController.h"

FightUnloadController::FightUnloadController(
    std::shared_ptr<IScenesController> scenes, std::shared_ptr<IFeatureUnloadScheduler> scheduler,
    std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IMapVisualProvider> mapVisuals,
    std::shared_ptr<IFightUIController> fightUI, std::shared_ptr<IFightBeginController> fightBegin,
    std::shared_ptr<IFightRestartController> fightRestart, std::shared_ptr<IAllySlotsController> allySlots,
    std::shared_ptr<IDistrictContentContext> game)
    : _scenes(std::move(scenes)),
      _scheduler(std::move(scheduler)),
      _assets(std::move(assets)),
      _mapVisuals(std::move(mapVisuals)),
      _fightUI(std::move(fightUI)),
      _fightBegin(std::move(fightBegin)),
      _fightRestart(std::move(fightRestart)),
      _allySlots(std::move(allySlots)),
      _game(std::move(game)) {}

FightUnloadController::~FightUnloadController() { Dispose(); }

void FightUnloadController::Initialize() {
  // A second call returns here, so a handler is not subscribed twice.
  if (_subscribed || !_scenes) return;
  _subscribed = true;
  _scenes->OnFightSceneDeactivated.Subscribe(this, &FightUnloadController::ScheduleRelease);
  _scenes->OnRaidSceneDeactivated.Subscribe(this, &FightUnloadController::ScheduleRelease);
  _scenes->OnFightSceneActivated.Subscribe(this, &FightUnloadController::CancelScheduledUnload);
  _scenes->OnRaidSceneActivated.Subscribe(this, &FightUnloadController::CancelScheduledUnload);
}

// Can run twice, by an explicit call and again from the destructor; the flags make the second run
// do nothing.
void FightUnloadController::Dispose() {
  if (_subscribed && _scenes) {
    _scenes->OnFightSceneDeactivated.UnsubscribeAll(this);
    _scenes->OnRaidSceneDeactivated.UnsubscribeAll(this);
    _scenes->OnFightSceneActivated.UnsubscribeAll(this);
    _scenes->OnRaidSceneActivated.UnsubscribeAll(this);
  }
  _subscribed = false;
  if (*_alive) CancelScheduledUnload();
  *_alive = false;
}

void FightUnloadController::CancelScheduledUnload() {
  if (_scheduler) _scheduler->Cancel(UnloadKey);
}

void FightUnloadController::ScheduleRelease() {
  // The district of the moment the scene closed, whatever the player does in the 20 s.
  const std::int32_t district = _game ? _game->DistrictIndex() : 0;
  // District 3 gives "L3_back_fight"; without a content context the index is 0. The label is
  // stored because the current district may have changed by the time Release runs.
  _scheduledBackFightLabel = fmt::format("L{0}_back_fight", district);
  if (!_scheduler) return;
  // The callback holds its own share of the flag, so it can check it even after the controller is
  // destroyed, and must do so before it touches any member.
  _scheduler->Schedule(UnloadKey, UnloadDelaySeconds, [this, alive = _alive] {
    if (*alive) Release();
  });
}

void FightUnloadController::Release() {
  // Checked at the moment of release, so an open scene keeps its resources even if the scheduled
  // call still arrives.
  if (_scenes && (_scenes->IsFightSceneActive() || _scenes->IsRaidSceneActive())) return;
  if (_fightUI) _fightUI->Teardown();
  if (_fightBegin) _fightBegin->ReleaseIntroViews();
  if (_fightRestart) _fightRestart->ReleaseView();
  if (_allySlots) _allySlots->ReleaseSlotTemplates();
  if (_mapVisuals) _mapVisuals->ReleaseFightLocations();
  if (_assets) {
    _assets->ReleaseGroup(std::string(FightLabel));
    _assets->ReleaseGroup(std::string(FightersCommonLabel));
    _assets->ReleaseGroup(_scheduledBackFightLabel);
  }
  engine::Log::Info(fmt::format("[FightUnload] Released fight resources: [{}, {}, {}]", FightLabel,
                                FightersCommonLabel, _scheduledBackFightLabel));
  // Comes last, after the views, templates and groups above have been given back.
  if (_game) _game->PurgeUnusedAssets(PurgeReason);
}
