/*
 * Offers the rat race save to the rest of the game through IRatRaceStorage, on top of the common
 * player data storage. Callers name a run by its event id, and the private lookups turn that id
 * into the stored entry. Getters that report a missing run are not const, because the report is
 * remembered; the quiet ones are const. The bot index is derived data, with the bot lists in the
 * runs as its source.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/RatRaceModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Keeps the rat race save, with an in-memory index from bot id to the event whose run lists the bot,
// rebuilt whenever a model is put in place.
class RatRaceStorage final : public AbstractPlayerDataStorage<RatRaceModel>, public IRatRaceStorage {
 public:
  using Interfaces = engine::di::Implements<IRatRaceStorage, IPlayerDataStorage, engine::IDisposable>;

  bool IsHardTutorialCompleted() const override;
  void SetHardTutorialCompleted(bool value) override;
  bool IsSoftTutorialMilestoneCompleted() const override;
  void SetSoftTutorialMilestoneCompleted(bool value) override;
  bool IsSoftTutorialStageRestartCompleted() const override;
  void SetSoftTutorialStageRestartCompleted(bool value) override;

  // This and the other getters that return a reference expose live data, so their results change
  // with later setter calls.
  const std::map<std::string, RatRaceInstance>& AllEvents() const override;
  const std::vector<std::string>& PendingEndedWindowEventIds() const override;
  bool IsEndedWindowPending(const std::string& eventId) const override;
  void SetEndedWindowPending(const std::string& eventId, bool pending) override;

  bool IsEventExists(const std::string& eventId) const override;
  bool TryGetEvent(const std::string& eventId, RatRaceInstance& instance) const override;
  // Has to come before the setters below for the same event, which drop their value when the run
  // does not exist.
  void CreateEvent(const std::string& eventId) override;
  void RemoveEvent(const std::string& eventId) override;

  void SetStatus(const std::string& eventId, ERatRaceStatus status) override;
  ERatRaceStatus GetStatus(const std::string& eventId) override;
  void SetPeriodId(const std::string& eventId, const std::string& periodId) override;
  std::string GetPeriodId(const std::string& eventId) override;
  void SetStageId(const std::string& eventId, const std::string& stageId) override;
  void SetStagePlayerPoints(const std::string& eventId, std::int32_t points) override;
  std::string GetStageId(const std::string& eventId) override;
  std::int32_t GetStagePlayerPoints(const std::string& eventId) override;
  void AddStageBot(const std::string& eventId, const std::string& botId) override;
  const std::vector<std::string>& GetStageBots(const std::string& eventId) override;
  void ClearStageBots(const std::string& eventId) override;
  // Finds a bot only after AddStageBot or OnValidateData has indexed it.
  bool TryGetEventIdByBotId(const std::string& botId, std::string& eventId) const override;
  const std::vector<std::string>& GetFinishOrder(const std::string& eventId) const override;
  void SetFinishOrder(const std::string& eventId, std::vector<std::string> order) override;
  void ClearFinishOrder(const std::string& eventId) override;
  const std::vector<std::string>& GetLeaderboard(const std::string& eventId) const override;
  void SetLeaderboard(const std::string& eventId, std::vector<std::string> leaderboard) override;
  void ClearLeaderboard(const std::string& eventId) override;
  void SetPersonalMilestoneId(const std::string& eventId, const std::string& milestoneId) override;
  void SetPersonalProgress(const std::string& eventId, std::int32_t points) override;
  void SetPersonalMilestoneIndex(const std::string& eventId, std::int32_t index) override;
  void SetPersonalMilestoneCompleted(const std::string& eventId, bool completed) override;
  std::string GetPersonalMilestoneId(const std::string& eventId) const override;
  std::int32_t GetPersonalProgress(const std::string& eventId) const override;
  std::int32_t GetPersonalMilestoneIndex(const std::string& eventId) const override;
  bool GetPersonalMilestoneCompleted(const std::string& eventId) const override;

 protected:
  // Until this has run, the bots that came with a stored model are not found by
  // TryGetEventIdByBotId.
  void OnValidateData() override;

 private:
  RatRaceModel& Ensure();
  // The run, reporting a missing one once per event id.
  RatRaceInstance* FindLogged(const std::string& eventId);
  // Null means either no model or no such event, so the result must be tested before use. Do not
  // keep the pointer past a RemoveEvent for the same id.
  RatRaceInstance* Find(const std::string& eventId);
  const RatRaceInstance* Find(const std::string& eventId) const;
  // Sets a tutorial flag, notifying only when it changes.
  void SetFlag(bool RatRaceModel::*flag, bool value);

  // Bot id to event id. It lives outside RatRaceModel, so code that changes BotIds has to update
  // it as well.
  std::map<std::string, std::string> _eventByBot;
  // Grows by one entry for each distinct unknown id and is held in memory only.
  std::set<std::string> _reportedMissing;
};
