/*
 * Turns game events into analytics events. Each controller holds the services it listens to,
 * attaches its handler to them in SubscribeToEvents and detaches it in UnsubscribeFromEvents; the
 * handler copies the details it receives into a fresh parameter set and logs them under the
 * class's EventName through the dispatcher kept by the base class. The roster controller feeds
 * three sources into a single handler, and one of them, the fight manager, has to be awaited frame
 * by frame.
 */
#include "fight/FightEventController.h"

#include <utility>

#include "engine/rx/Sources.h"
#include "fight/FightManager.h"
#include "platform/AnalyticsParameters.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

FightEventController::FightEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                           std::shared_ptr<IFightEndController> fightEndController,
                                           std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _fightEndController(std::move(fightEndController)) {}

// The handlers are registered with a raw this, so they must be gone before the members are. The
// call has to stand here: by the time the base destructor runs, this class's override can no
// longer be reached.
FightEventController::~FightEventController() { UnsubscribeFromEvents(); }

void FightEventController::SubscribeToEvents() {
  if (_fightEndController) _fightEndController->OnFightEnded().Subscribe(this, &FightEventController::OnFightEnded);
}

void FightEventController::UnsubscribeFromEvents() {
  if (_fightEndController) _fightEndController->OnFightEnded().UnsubscribeAll(this);
}

// The parameter set is built anew for each fight, so nothing carries over from the previous event.
void FightEventController::OnFightEnded(const Analytics::Data::FightDetails& details) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("MechanicName", details.MechanicName)
      .AddCustomParameter("ObjectName", details.ObjectName)
      .AddCustomParameter("PowerEnemy", details.PowerEnemy)
      .AddCustomParameter("PowerPlayer", details.PowerPlayer)
      .AddCustomParameter("Status", details.Status)
      .AddCustomParameter("SpeedUpCoef", details.SpeedUpCoef)
      .AddCustomParameter("HealthLeft", details.HealthLeft);
  AnalyticsBalanceBuilder::AddAuthorityBalance(parameters);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

DromaksEventController::DromaksEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                               std::shared_ptr<IDromaksController> dromaksController,
                                               std::shared_ptr<IGangScreenController> gangScreen,
                                               std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _dromaksController(std::move(dromaksController)),
      _gangScreen(std::move(gangScreen)) {}

DromaksEventController::~DromaksEventController() { UnsubscribeFromEvents(); }

// Polls each frame until FightManager::inst is set. Take(1) then ends the polling, so the handler
// is attached to the manager once and not again on every frame.
void DromaksEventController::SubscribeToEvents() {
  _disposables.Add(engine::rx::EveryUpdate()
                       .Where([](const std::int64_t&) { return static_cast<bool>(FightManager::inst); })
                       .Take(1)
                       .Subscribe([this](std::int64_t) {
                         // The reference is kept so that UnsubscribeFromEvents detaches from this
                         // same manager, even if inst points to another one by then.
                         _fightManager = FightManager::inst;
                         _fightManager->OnDromakChanged.Subscribe(this, &DromaksEventController::OnDromakChanged);
                       }));
  if (_dromaksController)
    _dromaksController->OnDromakAdded().Subscribe(this, &DromaksEventController::OnDromakChanged);
  if (_gangScreen) _gangScreen->OnDromakChanged().Subscribe(this, &DromaksEventController::OnDromakChanged);
}

void DromaksEventController::UnsubscribeFromEvents() {
  // The reference is tested first because the manager belongs to a scene and may have been
  // destroyed before this controller.
  if (_fightManager) _fightManager->OnDromakChanged.UnsubscribeAll(this);
  _fightManager = {};
  if (_dromaksController) _dromaksController->OnDromakAdded().UnsubscribeAll(this);
  if (_gangScreen) _gangScreen->OnDromakChanged().UnsubscribeAll(this);
  // Also stops a polling that has not found a manager yet; its callback captures this and must not
  // fire later.
  _disposables.Clear();
}

void DromaksEventController::OnDromakChanged(const Analytics::Data::DromaksDetails& details) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("MechanicName", details.MechanicName)
      .AddCustomParameter("MechanicDetail", details.MechanicDetail)
      .AddCustomParameter("ObjectName", details.ObjectName)
      .AddCustomParameter("UnitId", details.UnitId)
      .AddCustomParameter("IsNew", details.IsNew)
      .AddCustomParameter("UnitRarity", details.UnitRarity)
      .AddCustomParameter("UnitRank", details.UnitRank)
      .AddCustomParameter("UnitLevel", details.UnitLevel);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}
