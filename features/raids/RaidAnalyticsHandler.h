/*
 * Declares the link between the raid's events and its analytics sender. The base class receives
 * the dispatcher and load state and offers the two hooks overridden here, one to attach the
 * handlers and one to detach them. The private handlers are reached only through those
 * subscriptions, apart from the report of an abandoned battle, which runs as part of attaching.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Deps.h"
#include "core/playevents/EFightResult.h"
#include "platform/AbstractEventController.h"

class IGameLoadState;
class IHealForAdScreenController;
class IPerksForAdScreenController;
class IRaidAnalyticsEventSender;
class IRaidController;
class IRaidFightManager;
class IRaidStorage;
class IRaidSystemController;
class IReviveScreenController;

// Decides when the raid's analytics events are sent: once the game has loaded it reports a battle the app was
// closed in, then follows the raid's start, its battles and their results, the ads watched for a heal or a perk
// and the revives bought.
class RaidAnalyticsHandler final : public AbstractEventController {
 public:
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState, IRaidAnalyticsEventSender,
                                  IRaidController, IRaidFightManager, IRaidSystemController, IRaidStorage,
                                  IReviveScreenController, IHealForAdScreenController, IPerksForAdScreenController>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  // Apart from the first two, which go to the base class, any argument may be null; the events or
  // reports that depend on it are then left out.
  RaidAnalyticsHandler(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                       std::shared_ptr<IGameLoadState> gameLoadState,
                       std::shared_ptr<IRaidAnalyticsEventSender> eventSender,
                       std::shared_ptr<IRaidController> raidController,
                       std::shared_ptr<IRaidFightManager> raidFightManager,
                       std::shared_ptr<IRaidSystemController> raidSystemController,
                       std::shared_ptr<IRaidStorage> raidStorage,
                       std::shared_ptr<IReviveScreenController> reviveScreenController,
                       std::shared_ptr<IHealForAdScreenController> healForAdScreenController,
                       std::shared_ptr<IPerksForAdScreenController> perksForAdScreenController);
  ~RaidAnalyticsHandler() override;

 protected:
  // Also sends the report of an abandoned battle, so it does more than attach handlers.
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  // Clears the stored battle mark after reporting, so a second call finds nothing to report.
  void ReportAbandonedBattle();
  void OnStatusChanged();
  void OnBattleStarted();
  // Reports victories and defeats; other results pass without an event.
  void OnBattleFinished(EFightResult result);
  void OnAdsHealReceived();
  void OnAdsPerkReceived();
  void OnRevivePurchased(std::int32_t price);

  std::shared_ptr<IRaidAnalyticsEventSender> _eventSender;
  // Source of the raid id, status, stage and counters for every report except the ad placements.
  std::shared_ptr<IRaidController> _raidController;
  std::shared_ptr<IRaidFightManager> _raidFightManager;
  std::shared_ptr<IRaidSystemController> _raidSystemController;
  // Used only for the mark of a battle in progress, which outlives a closed app.
  std::shared_ptr<IRaidStorage> _raidStorage;
  std::shared_ptr<IReviveScreenController> _reviveScreenController;
  std::shared_ptr<IHealForAdScreenController> _healForAdScreenController;
  std::shared_ptr<IPerksForAdScreenController> _perksForAdScreenController;
};
