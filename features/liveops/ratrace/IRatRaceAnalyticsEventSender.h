/*
 * Declares the calls that report a race's life to analytics: its start, each stage's run and
 * finish, personal milestones and its end. The caller gathers the values, and an empty start date
 * is allowed in each call.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.h"

// The rat race's analytics events; `eventStart` is the start date of the race's calendar period, when
// there is one.
class IRatRaceAnalyticsEventSender {
 public:
  virtual ~IRatRaceAnalyticsEventSender() = default;
  virtual void LogCompetitionEventStart(const std::string& eventId, std::optional<engine::DateTime> eventStart) = 0;
  virtual void LogCompetitionStageRun(const std::string& eventId, const std::string& type,
                                      std::optional<engine::DateTime> eventStart) = 0;
  virtual void LogCompetitionPersonalProgress(const std::string& eventId, std::int32_t milestone,
                                              std::optional<engine::DateTime> eventStart) = 0;
  // `type` identifies the stage, as in the stage run call; the handler passes 0 as `place` for an
  // unranked player.
  virtual void LogCompetitionStageFinish(const std::string& eventId, const std::string& type, std::int32_t place,
                                         std::optional<engine::DateTime> eventStart) = 0;
  virtual void LogCompetitionEventFinish(const std::string& eventId, std::optional<engine::DateTime> eventStart) = 0;
};
