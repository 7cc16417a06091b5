/*
 * Declares the sender that maps the rat race calls onto named analytics events, with the event
 * names and parameter keys they use. The public Log methods choose a name and their keys, and all
 * end in the private Send. The dispatcher is the only state, so calls don't depend on one another.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "features/liveops/ratrace/IRatRaceAnalyticsEventSender.h"

// A forward declaration is enough here because Send takes the container by reference.
class AnalyticsParametersContainer;

// Builds each rat race event after the common parameters and hands it to the dispatcher.
class RatRaceAnalyticsEventSender final : public IRatRaceAnalyticsEventSender {
 public:
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher>;
  using Interfaces = engine::di::Implements<IRatRaceAnalyticsEventSender>;

  // These strings leave the game as event names and keys, so changing one changes what the
  // receiving side sees even though the code still compiles.
  static constexpr const char* CompetitionEventStartEventName = "CompetitionEventStart";
  static constexpr const char* CompetitionStageRunEventName = "CompetitionStageRun";
  static constexpr const char* CompetitionPersonalEventName = "CompetitionPersonal";
  static constexpr const char* CompetitionStageFinishEventName = "CompetitionStageFinish";
  static constexpr const char* CompetitionEventFinishEventName = "CompetitionEventFinish";
  static constexpr const char* EventIdParam = "EventId";
  // The one key that may be missing from an event: it is added only when a start date is known.
  static constexpr const char* EventStartParam = "EventStart";
  static constexpr const char* TypeParam = "Type";
  static constexpr const char* PlaceParam = "Place";
  static constexpr const char* MechanicNameParam = "MechanicName";
  static constexpr const char* MilestoneParam = "Milestone";
  static constexpr const char* PersonalCompleteMechanicName = "complete";

  explicit RatRaceAnalyticsEventSender(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher);

  void LogCompetitionEventStart(const std::string& eventId, std::optional<engine::DateTime> eventStart) override;
  void LogCompetitionStageRun(const std::string& eventId, const std::string& type,
                              std::optional<engine::DateTime> eventStart) override;
  void LogCompetitionPersonalProgress(const std::string& eventId, std::int32_t milestone,
                                      std::optional<engine::DateTime> eventStart) override;
  void LogCompetitionStageFinish(const std::string& eventId, const std::string& type, std::int32_t place,
                                 std::optional<engine::DateTime> eventStart) override;
  void LogCompetitionEventFinish(const std::string& eventId, std::optional<engine::DateTime> eventStart) override;

 private:
  // `parameters` is not const because the start date is added to it before dispatch.
  void Send(const char* eventName, AnalyticsParametersContainer& parameters,
            const std::optional<engine::DateTime>& eventStart);

  // May be null, in which case Send logs nothing.
  std::shared_ptr<IAnalyticsEventDispatcher> _dispatcher;
};
