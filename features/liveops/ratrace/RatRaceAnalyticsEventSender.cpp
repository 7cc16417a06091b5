/*
 * Turns each typed call into one named analytics event. A method fills a fresh parameter container
 * with the event id and its own values, then passes it to Send, which adds the optional start date
 * and dispatches. Nothing is kept between calls, so one event's parameters can't reach the next.
 */
#include "features/liveops/ratrace/RatRaceAnalyticsEventSender.h"

#include <utility>

#include "platform/AnalyticsParameters.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

RatRaceAnalyticsEventSender::RatRaceAnalyticsEventSender(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher)) {}

// The shared last step of the Log methods. It takes the container by reference and adds to it, so
// the event's own parameters must already be in place.
void RatRaceAnalyticsEventSender::Send(const char* eventName, AnalyticsParametersContainer& parameters,
                                       const std::optional<engine::DateTime>& eventStart) {
  // Without a start date the key is left out altogether rather than sent blank; with one, only the
  // day is sent, not the time.
  if (eventStart) parameters.Add(EventStartParam, eventStart->ToString("yyyy-MM-dd"));
  // With a null dispatcher the event is silently dropped.
  if (_dispatcher) _dispatcher->LogEvent(eventName, parameters.GetParameters());
}

void RatRaceAnalyticsEventSender::LogCompetitionEventStart(const std::string& eventId,
                                                           std::optional<engine::DateTime> eventStart) {
  AnalyticsParametersWithCommonData parameters;
  parameters.Add(EventIdParam, eventId);
  Send(CompetitionEventStartEventName, parameters, eventStart);
}

void RatRaceAnalyticsEventSender::LogCompetitionStageRun(const std::string& eventId, const std::string& type,
                                                         std::optional<engine::DateTime> eventStart) {
  AnalyticsParametersWithCommonData parameters;
  parameters.Add(EventIdParam, eventId);
  parameters.Add(TypeParam, type);
  Send(CompetitionStageRunEventName, parameters, eventStart);
}

void RatRaceAnalyticsEventSender::LogCompetitionPersonalProgress(const std::string& eventId, std::int32_t milestone,
                                                                 std::optional<engine::DateTime> eventStart) {
  AnalyticsParametersWithCommonData parameters;
  parameters.Add(EventIdParam, eventId);
  // The mechanic name is the same constant on each call; only the milestone index tells one
  // completion from another.
  parameters.Add(MechanicNameParam, PersonalCompleteMechanicName);
  parameters.Add(MilestoneParam, milestone);
  Send(CompetitionPersonalEventName, parameters, eventStart);
}

void RatRaceAnalyticsEventSender::LogCompetitionStageFinish(const std::string& eventId, const std::string& type,
                                                            std::int32_t place,
                                                            std::optional<engine::DateTime> eventStart) {
  AnalyticsParametersWithCommonData parameters;
  parameters.Add(EventIdParam, eventId);
  parameters.Add(TypeParam, type);
  // Sent as received, so a place of 0 stays in the event as 0 instead of being omitted.
  parameters.Add(PlaceParam, place);
  Send(CompetitionStageFinishEventName, parameters, eventStart);
}

void RatRaceAnalyticsEventSender::LogCompetitionEventFinish(const std::string& eventId,
                                                            std::optional<engine::DateTime> eventStart) {
  AnalyticsParametersWithCommonData parameters;
  parameters.Add(EventIdParam, eventId);
  Send(CompetitionEventFinishEventName, parameters, eventStart);
}
