#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "features/liveops/bots/IBotsController.h"
#include "features/liveops/ratrace/IRatRaceGoalTracker.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/data/IRatRaceDataProviders.h"

// Runs the stages: creates and clears a stage's bots, counts the player's stage points from a goal
// tracker, switches the bots' updates, and keeps the finish order and the standings in the save. Whoever
// reaches the stage goal first stays ahead of those who reach it later; among the others more points
// rank higher, and on equal points the player (id "") comes before the bots, which tie by id.
class RatRaceStageController final : public IRatRaceStageController {
 public:
  using Inject = engine::di::Deps<IRatRaceStorage, IRatRaceStagesDataProvider, IRatRaceEventsDataProvider,
                                  IRatRaceGoalTrackerFactory, IBotsController>;

  RatRaceStageController(std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IRatRaceStagesDataProvider> stages,
                         std::shared_ptr<IRatRaceEventsDataProvider> events,
                         std::shared_ptr<IRatRaceGoalTrackerFactory> trackers, std::shared_ptr<IBotsController> bots);
  ~RatRaceStageController() override;

  engine::Event<const std::string&>& OnStageProgressChanged() override { return _onProgressChanged; }
  engine::Event<const std::string&>& OnStageCompleted() override { return _onCompleted; }
  engine::Event<const std::string&>& OnStageRestarted() override { return _onRestarted; }
  void CreateStage(const std::string& eventId, const std::string& stageId) override;
  void StartStageTracking(const std::string& eventId) override;
  void StopStageTracking(const std::string& eventId) override;
  void ClearCurrentStage(const std::string& eventId) override;
  bool IsStageCompleted(const std::string& eventId) override;
  void AdvanceStage(const std::string& eventId) override;
  std::optional<std::int32_t> GetBotPlace(const std::string& eventId, const std::string& botId) override;
  std::optional<std::int32_t> GetPlayerPlace(const std::string& eventId) override;

  void Dispose();

  // The handler the player's stage tracker feeds; the developer commands feed it too.
  void OnPlayerPointsEarned(const std::string& eventId, std::int32_t points) { OnPointsEarned(eventId, points); }
  // Whether the event's player tracker runs.
  bool IsTracking(const std::string& eventId) const { return _trackers.count(eventId) > 0; }
  // The bots' step of a goal string: the number after ':', else 1.
  static std::int32_t BotProgressStep(const std::string& goalProgress);
  // Swaps each item from the last down with one drawn from the global random source at or before it.
  static void Shuffle(std::vector<std::string>& items);

 private:
  // False (with the error) when the operation would leave the old stage in place.
  bool TryCreateStage(const std::string& eventId, const std::string& stageId);
  void StartTracker(const std::string& eventId);
  void StopTracker(const std::string& eventId);
  void SetBotUpdates(const std::string& eventId, bool enabled);
  void OnPointsEarned(const std::string& eventId, std::int32_t points);
  void OnBotsBatchUpdated();
  void RecalculateLeaderboard(const std::string& eventId);
  std::optional<std::int32_t> PlaceOf(const std::string& eventId, const std::string& id) const;

  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IRatRaceStagesDataProvider> _stages;
  std::shared_ptr<IRatRaceEventsDataProvider> _events;
  std::shared_ptr<IRatRaceGoalTrackerFactory> _trackerFactory;
  std::shared_ptr<IBotsController> _bots;
  std::map<std::string, std::shared_ptr<IRatRaceGoalTracker>> _trackers;
  engine::Event<const std::string&> _onProgressChanged;
  engine::Event<const std::string&> _onCompleted;
  engine::Event<const std::string&> _onRestarted;
  engine::SubscriptionToken _batchToken = 0;
};
