#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/liveops/ratrace/RatRaceModel.h"

// The one way into the rat race save, keyed by event id. The lists and the map handed out are the live
// objects of the model: read them, and walk a copy when calling a changing operation meanwhile. A
// "logged" lookup of a missing run reports the id once per app run; the others stay silent.
class IRatRaceStorage {
 public:
  virtual ~IRatRaceStorage() = default;

  virtual bool IsHardTutorialCompleted() const = 0;
  virtual void SetHardTutorialCompleted(bool value) = 0;
  virtual bool IsSoftTutorialMilestoneCompleted() const = 0;
  virtual void SetSoftTutorialMilestoneCompleted(bool value) = 0;
  virtual bool IsSoftTutorialStageRestartCompleted() const = 0;
  virtual void SetSoftTutorialStageRestartCompleted(bool value) = 0;

  virtual const std::map<std::string, RatRaceInstance>& AllEvents() const = 0;
  virtual const std::vector<std::string>& PendingEndedWindowEventIds() const = 0;
  virtual bool IsEndedWindowPending(const std::string& eventId) const = 0;
  virtual void SetEndedWindowPending(const std::string& eventId, bool pending) = 0;

  virtual bool IsEventExists(const std::string& eventId) const = 0;
  virtual bool TryGetEvent(const std::string& eventId, RatRaceInstance& instance) const = 0;
  // Replaces an existing run, with an error.
  virtual void CreateEvent(const std::string& eventId) = 0;
  // Leaves the bot index and the pending ended-window list as they are.
  virtual void RemoveEvent(const std::string& eventId) = 0;

  // Logged.
  virtual void SetStatus(const std::string& eventId, ERatRaceStatus status) = 0;
  virtual ERatRaceStatus GetStatus(const std::string& eventId) = 0;
  virtual void SetPeriodId(const std::string& eventId, const std::string& periodId) = 0;
  virtual std::string GetPeriodId(const std::string& eventId) = 0;
  virtual void SetStageId(const std::string& eventId, const std::string& stageId) = 0;
  virtual void SetStagePlayerPoints(const std::string& eventId, std::int32_t points) = 0;
  virtual std::string GetStageId(const std::string& eventId) = 0;
  virtual std::int32_t GetStagePlayerPoints(const std::string& eventId) = 0;
  // Appends the bot once and maps it to the event; notifies whenever the run exists.
  virtual void AddStageBot(const std::string& eventId, const std::string& botId) = 0;
  virtual const std::vector<std::string>& GetStageBots(const std::string& eventId) = 0;
  // Plain: unmaps the run's bots, then empties the list.
  virtual void ClearStageBots(const std::string& eventId) = 0;
  virtual bool TryGetEventIdByBotId(const std::string& botId, std::string& eventId) const = 0;
  // Plain.
  virtual const std::vector<std::string>& GetFinishOrder(const std::string& eventId) const = 0;
  // Logged.
  virtual void SetFinishOrder(const std::string& eventId, std::vector<std::string> order) = 0;
  // Plain.
  virtual void ClearFinishOrder(const std::string& eventId) = 0;
  virtual const std::vector<std::string>& GetLeaderboard(const std::string& eventId) const = 0;
  // Logged.
  virtual void SetLeaderboard(const std::string& eventId, std::vector<std::string> leaderboard) = 0;
  // Plain, as are all the personal fields below.
  virtual void ClearLeaderboard(const std::string& eventId) = 0;
  virtual void SetPersonalMilestoneId(const std::string& eventId, const std::string& milestoneId) = 0;
  virtual void SetPersonalProgress(const std::string& eventId, std::int32_t points) = 0;
  virtual void SetPersonalMilestoneIndex(const std::string& eventId, std::int32_t index) = 0;
  virtual void SetPersonalMilestoneCompleted(const std::string& eventId, bool completed) = 0;
  virtual std::string GetPersonalMilestoneId(const std::string& eventId) const = 0;
  virtual std::int32_t GetPersonalProgress(const std::string& eventId) const = 0;
  virtual std::int32_t GetPersonalMilestoneIndex(const std::string& eventId) const = 0;
  virtual bool GetPersonalMilestoneCompleted(const std::string& eventId) const = 0;
};
