/*
 * Listens to the race, stage and personal progress controllers and reports their events through
 * the analytics sender. Each callback receives only an event id, so the handler looks up the rest
 * at that moment: stage id and milestone index from storage, place from the stage controller,
 * start date from the calendar. It holds no race state, only the subscription tokens, which pair
 * SubscribeToEvents with UnsubscribeFromEvents.
 */
#include "features/liveops/ratrace/RatRaceAnalyticsHandler.h"

#include <utility>

#include "features/liveops/calendar/EventCalendarData.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/ratrace/IRatRaceAnalyticsEventSender.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRacePersonalProgressController.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// Two parameters share the stage controller type, so swapping them would still compile. The first
// supplies restarts and the player's place, the second stage completions.
RatRaceAnalyticsHandler::RatRaceAnalyticsHandler(
    std::shared_ptr<IAnalyticsEventDispatcher> dispatcher, std::shared_ptr<IGameLoadState> gameLoadState,
    std::shared_ptr<IRatRaceAnalyticsEventSender> sender, std::shared_ptr<IRatRaceController> controller,
    std::shared_ptr<IRatRaceStageController> stageController,
    std::shared_ptr<IRatRaceStageController> stageProgressController,
    std::shared_ptr<IRatRacePersonalProgressController> personalProgressController,
    std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IEventsCalendarController> calendar)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _sender(std::move(sender)),
      _controller(std::move(controller)),
      _stageController(std::move(stageController)),
      _stageProgressController(std::move(stageProgressController)),
      _personalProgressController(std::move(personalProgressController)),
      _storage(std::move(storage)),
      _calendar(std::move(calendar)) {}

RatRaceAnalyticsHandler::~RatRaceAnalyticsHandler() = default;

// The callbacks capture `this`, so they must be unsubscribed while the handler still exists.
void RatRaceAnalyticsHandler::SubscribeToEvents() {
  _startedToken = _controller->OnEventStarted().Subscribe([this](const std::string& id) { OnEventStarted(id); });
  _restartedToken =
      _stageController->OnStageRestarted().Subscribe([this](const std::string& id) { OnStageRestarted(id); });
  _milestoneToken = _personalProgressController->OnCurrentMilestoneCompleted().Subscribe(
      [this](const std::string& id) { OnMilestoneCompleted(id); });
  _stageCompletedToken =
      _stageProgressController->OnStageCompleted().Subscribe([this](const std::string& id) { OnStageCompleted(id); });
  _completedToken = _controller->OnEventCompleted().Subscribe([this](const std::string& id) { OnEventCompleted(id); });
}

// Each token goes back to the very event that issued it; all are then reset to 0.
void RatRaceAnalyticsHandler::UnsubscribeFromEvents() {
  _controller->OnEventStarted().Unsubscribe(_startedToken);
  _stageController->OnStageRestarted().Unsubscribe(_restartedToken);
  _personalProgressController->OnCurrentMilestoneCompleted().Unsubscribe(_milestoneToken);
  _stageProgressController->OnStageCompleted().Unsubscribe(_stageCompletedToken);
  _controller->OnEventCompleted().Unsubscribe(_completedToken);
  _startedToken = _restartedToken = _milestoneToken = _stageCompletedToken = _completedToken = 0;
}

// Gives none when there is no calendar or the event is not in its active data. The analytics event
// is still sent then, only without its start date.
std::optional<engine::DateTime> RatRaceAnalyticsHandler::EventStart(const std::string& eventId) const {
  EventCalendarData data;
  if (!_calendar || !_calendar->TryGetActiveEventData(eventId, data)) return std::nullopt;
  return data.StartDate;
}

void RatRaceAnalyticsHandler::OnEventStarted(const std::string& eventId) {
  // Looked up once so that both events below carry the same start.
  const std::optional<engine::DateTime> start = EventStart(eventId);
  _sender->LogCompetitionEventStart(eventId, start);
  // The first stage's run is logged here, since the restart event covers only stages begun by
  // AdvanceStage.
  _sender->LogCompetitionStageRun(eventId, _storage->GetStageId(eventId), start);
}

void RatRaceAnalyticsHandler::OnStageRestarted(const std::string& eventId) {
  _sender->LogCompetitionStageRun(eventId, _storage->GetStageId(eventId), EventStart(eventId));
}

void RatRaceAnalyticsHandler::OnMilestoneCompleted(const std::string& eventId) {
  // The index is read before the claim moves the track on, so it names the milestone just filled.
  // Counting starts at 0: filling the first milestone reports 0.
  _sender->LogCompetitionPersonalProgress(eventId, _storage->GetPersonalMilestoneIndex(eventId), EventStart(eventId));
}

void RatRaceAnalyticsHandler::OnStageCompleted(const std::string& eventId) {
  // Places count from 1, so 0 is free to mean unranked: a winner is sent as 1, a player without a
  // place as 0.
  const std::int32_t place = _stageController->GetPlayerPlace(eventId).value_or(0);
  _sender->LogCompetitionStageFinish(eventId, _storage->GetStageId(eventId), place, EventStart(eventId));
}

void RatRaceAnalyticsHandler::OnEventCompleted(const std::string& eventId) {
  _sender->LogCompetitionEventFinish(eventId, EventStart(eventId));
}
