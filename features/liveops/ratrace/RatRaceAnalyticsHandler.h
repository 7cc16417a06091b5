/*
 * Declares an event controller that listens to the race's controllers and hands its reports to a
 * sender. It holds the services as shared pointers and pairs five private handlers, each called
 * with an event id, with five subscription tokens. The subscriptions are made and ended in the two
 * overridden hooks, so a handler added to one hook needs its counterpart in the other.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/IRatRacePersonalProgressController.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRaceAnalyticsEventSender.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "platform/AbstractEventController.h"


// Reports the rat race's start, stage runs, personal milestones, stage finishes and finish once the game
// is ready, each with the values stored at the moment its fact is raised.
class RatRaceAnalyticsHandler final : public AbstractEventController {
 public:
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState, IRatRaceAnalyticsEventSender,
                                  IRatRaceController, IRatRaceStageController, IRatRaceStageController,
                                  IRatRacePersonalProgressController, IRatRaceStorage, IEventsCalendarController>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  // The parameters follow the order of the Inject list. IRatRaceStageController stands there
  // twice, in fifth and sixth place, for stageController and stageProgressController; the two
  // share one type, so the compiler does not notice if they are swapped. The dispatcher and the
  // load state have no field in this class.
  RatRaceAnalyticsHandler(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                          std::shared_ptr<IGameLoadState> gameLoadState,
                          std::shared_ptr<IRatRaceAnalyticsEventSender> sender,
                          std::shared_ptr<IRatRaceController> controller,
                          std::shared_ptr<IRatRaceStageController> stageController,
                          std::shared_ptr<IRatRaceStageController> stageProgressController,
                          std::shared_ptr<IRatRacePersonalProgressController> personalProgressController,
                          std::shared_ptr<IRatRaceStorage> storage,
                          std::shared_ptr<IEventsCalendarController> calendar);
  ~RatRaceAnalyticsHandler() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  // The result can be empty, so a caller has to test it before reading the date.
  std::optional<engine::DateTime> EventStart(const std::string& eventId) const;
  void OnEventStarted(const std::string& eventId);
  void OnStageRestarted(const std::string& eventId);
  void OnMilestoneCompleted(const std::string& eventId);
  void OnStageCompleted(const std::string& eventId);
  void OnEventCompleted(const std::string& eventId);

  std::shared_ptr<IRatRaceAnalyticsEventSender> _sender;
  std::shared_ptr<IRatRaceController> _controller;
  std::shared_ptr<IRatRaceStageController> _stageController;
  std::shared_ptr<IRatRaceStageController> _stageProgressController;
  std::shared_ptr<IRatRacePersonalProgressController> _personalProgressController;
  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IEventsCalendarController> _calendar;
  // One token for each handler above, kept so that a subscription can be ended later by its own
  // token.
  engine::SubscriptionToken _startedToken = 0;
  engine::SubscriptionToken _restartedToken = 0;
  engine::SubscriptionToken _milestoneToken = 0;
  engine::SubscriptionToken _stageCompletedToken = 0;
  engine::SubscriptionToken _completedToken = 0;
};
