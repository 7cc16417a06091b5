/*
 * Listens to the raid's controllers and turns what they announce into calls on the event sender.
 * Subscribing first settles a battle left over from an earlier run, then attaches one handler per
 * event; unsubscribing detaches them all. Most handlers carry little or no data themselves, so
 * they read the raid id, stage and counters from the raid controller at the moment of the event.
 * Each collaborator may be null, in which case its events are not followed or the reports that
 * need it are skipped.
 */
#include "features/raids/RaidAnalyticsHandler.h"

#include <utility>

#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IRaidAnalyticsEventSender.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IRaidSystemController.h"
#include "features/raids/IReviveScreenController.h"
#include "features/raids/IStageScreenControllers.h"

// The dispatcher and the load state go to the base class; only the raid's own collaborators are
// kept here. No event is followed yet, that starts in SubscribeToEvents.
RaidAnalyticsHandler::RaidAnalyticsHandler(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                           std::shared_ptr<IGameLoadState> gameLoadState,
                                           std::shared_ptr<IRaidAnalyticsEventSender> eventSender,
                                           std::shared_ptr<IRaidController> raidController,
                                           std::shared_ptr<IRaidFightManager> raidFightManager,
                                           std::shared_ptr<IRaidSystemController> raidSystemController,
                                           std::shared_ptr<IRaidStorage> raidStorage,
                                           std::shared_ptr<IReviveScreenController> reviveScreenController,
                                           std::shared_ptr<IHealForAdScreenController> healForAdScreenController,
                                           std::shared_ptr<IPerksForAdScreenController> perksForAdScreenController)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _eventSender(std::move(eventSender)),
      _raidController(std::move(raidController)),
      _raidFightManager(std::move(raidFightManager)),
      _raidSystemController(std::move(raidSystemController)),
      _raidStorage(std::move(raidStorage)),
      _reviveScreenController(std::move(reviveScreenController)),
      _healForAdScreenController(std::move(healForAdScreenController)),
      _perksForAdScreenController(std::move(perksForAdScreenController)) {}

RaidAnalyticsHandler::~RaidAnalyticsHandler() = default;

void RaidAnalyticsHandler::SubscribeToEvents() {
  // Runs ahead of the subscriptions, so the mark is read as the earlier run left it, before this
  // handler follows any new battle.
  ReportAbandonedBattle();
  if (_raidSystemController) _raidSystemController->OnStatusChanged().Subscribe(this, &RaidAnalyticsHandler::OnStatusChanged);
  if (_raidFightManager) {
    _raidFightManager->OnBattleStarted().Subscribe(this, &RaidAnalyticsHandler::OnBattleStarted);
    _raidFightManager->OnBattleFinished().Subscribe(this, &RaidAnalyticsHandler::OnBattleFinished);
  }
  if (_healForAdScreenController)
    _healForAdScreenController->OnAdsHealReceived().Subscribe(this, &RaidAnalyticsHandler::OnAdsHealReceived);
  if (_perksForAdScreenController)
    _perksForAdScreenController->OnAdsPerkReceived().Subscribe(this, &RaidAnalyticsHandler::OnAdsPerkReceived);
  if (_reviveScreenController)
    _reviveScreenController->OnRevivePurchased().Subscribe(this, &RaidAnalyticsHandler::OnRevivePurchased);
}

// Mirrors SubscribeToEvents source by source, with the same null tests. A source added there needs
// its line here too, or it would keep a handler pointing at this object.
void RaidAnalyticsHandler::UnsubscribeFromEvents() {
  if (_raidSystemController) _raidSystemController->OnStatusChanged().UnsubscribeAll(this);
  if (_raidFightManager) {
    _raidFightManager->OnBattleStarted().UnsubscribeAll(this);
    _raidFightManager->OnBattleFinished().UnsubscribeAll(this);
  }
  if (_healForAdScreenController) _healForAdScreenController->OnAdsHealReceived().UnsubscribeAll(this);
  if (_perksForAdScreenController) _perksForAdScreenController->OnAdsPerkReceived().UnsubscribeAll(this);
  if (_reviveScreenController) _reviveScreenController->OnRevivePurchased().UnsubscribeAll(this);
}

// A battle still marked in progress at start was left by closing the app. The mark is cleared once it is
// reported, so a later start without another battle does not report it again.
void RaidAnalyticsHandler::ReportAbandonedBattle() {
  // All three are needed: the controller for the raid's details, the storage for the mark and the
  // sender for the report. If one is missing the mark is left as it is.
  if (!_raidController || !_raidStorage || !_eventSender) return;
  // Both conditions must hold. A mark found while the raid is not in progress is neither reported
  // nor cleared.
  if (_raidController->Status() != ERaidStatus::InProgress || !_raidStorage->IsBattleInProgress()) return;
  // Sent as a lost battle with the rage-quit reason, which tells it apart from a defeat fought to
  // the end.
  _eventSender->LogRaidBattleLose(_raidController->RaidId(), _raidController->CurrentStage(), ERaidFailReason::RageQuit);
  _raidStorage->SetIsBattleInProgress(false);
}

void RaidAnalyticsHandler::OnStatusChanged() {
  // The event brings no status, so the current one is read from the controller. Changes to any
  // other status send nothing, while each notification that finds the raid in progress sends a
  // start.
  if (!_raidController || !_eventSender || _raidController->Status() != ERaidStatus::InProgress) return;
  _eventSender->LogRaidStart(_raidController->RaidId(), _raidController->Difficulty());
}

void RaidAnalyticsHandler::OnBattleStarted() {
  if (_raidController && _eventSender)
    _eventSender->LogRaidBattleStart(_raidController->RaidId(), _raidController->CurrentStage());
}

// The stage and its counters are those the controller holds when the event arrives, so the report
// names the fought stage only if the controller has not moved on by then. A victory also carries
// the attempts and sessions spent on the stage, a defeat only the reason. Any other result is not
// reported.
void RaidAnalyticsHandler::OnBattleFinished(EFightResult result) {
  if (!_raidController || !_eventSender) return;
  if (result == EFightResult::Victory)
    _eventSender->LogRaidProgressVictory(_raidController->RaidId(), _raidController->CurrentStage(),
                                         _raidController->AttemptsOnCurrentStage(),
                                         _raidController->SessionsOnCurrentStage());
  else if (result == EFightResult::Defeat)
    _eventSender->LogRaidBattleLose(_raidController->RaidId(), _raidController->CurrentStage(), ERaidFailReason::PartyWipe);
}

// Needs no raid details, so it is sent even without a raid controller.
void RaidAnalyticsHandler::OnAdsHealReceived() {
  if (_eventSender) _eventSender->LogRaidAdPlacement(ERaidAdPlacement::Heal);
}

void RaidAnalyticsHandler::OnAdsPerkReceived() {
  if (_eventSender) _eventSender->LogRaidAdPlacement(ERaidAdPlacement::Perk);
}

// The price comes with the event and is passed on unchanged; the raid id and stage are added from
// the controller.
void RaidAnalyticsHandler::OnRevivePurchased(std::int32_t price) {
  if (_raidController && _eventSender)
    _eventSender->LogRaidRevive(_raidController->RaidId(), _raidController->CurrentStage(), price);
}
