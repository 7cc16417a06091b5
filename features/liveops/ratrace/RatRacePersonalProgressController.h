#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/di/Deps.h"
#include "features/liveops/ratrace/IRatRaceGoalTracker.h"
#include "features/liveops/ratrace/IRatRacePersonalProgressController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/data/IRatRaceDataProviders.h"

// Keeps the personal track of every run in the save. A milestone's goal is the rise of its cumulative
// PointsRequire over the milestone before it; points beyond the goal carry over on the claim. A run whose
// stored group is no longer configured takes the events table's group with a warning.
class RatRacePersonalProgressController final : public IRatRacePersonalProgressController {
 public:
  using Inject = engine::di::Deps<IRatRaceStorage, IRatRaceMilestonesDataProvider, IRatRaceEventsDataProvider,
                                  IRatRaceGoalTrackerFactory>;

  RatRacePersonalProgressController(std::shared_ptr<IRatRaceStorage> storage,
                                    std::shared_ptr<IRatRaceMilestonesDataProvider> milestones,
                                    std::shared_ptr<IRatRaceEventsDataProvider> events,
                                    std::shared_ptr<IRatRaceGoalTrackerFactory> trackers);
  ~RatRacePersonalProgressController() override;

  engine::Event<const std::string&>& OnPersonalProgressChanged() override { return _onChanged; }
  engine::Event<const std::string&>& OnCurrentMilestoneCompleted() override { return _onMilestoneCompleted; }
  engine::Event<const std::string&>& OnPersonalProgressCompleted() override { return _onCompleted; }
  void CreatePersonalProgress(const std::string& eventId, const std::string& personalMilestonesId,
                              std::int32_t index) override;
  void StopTracking(const std::string& eventId) override;
  void StartTracking(const std::string& eventId) override;
  bool EnsurePersonalMilestoneId(const std::string& eventId) override;
  bool IsGoalPointsCollected(const std::string& eventId) override;
  bool TryGetCurrentMilestoneGoal(const std::string& eventId, std::int32_t& goal) override;
  bool IsCurrentMilestoneCompleted(const std::string& eventId) override;
  bool IsPersonalProgressFullyCompleted(const std::string& eventId) override;
  bool IsMilestoneIndexAvailable(const std::string& milestonesId, std::int32_t index) override;
  bool IsNextMilestoneIndexAvailable(const std::string& eventId) override;
  bool TryGetNextMilestoneIndex(const std::string& eventId, std::int32_t& nextIndex) override;
  void AdvanceToNextMilestone(const std::string& eventId) override;

  void Dispose();

  bool IsTracking(const std::string& eventId) const { return _trackers.count(eventId) > 0; }
  // The handler the personal tracker feeds; the developer commands feed it too.
  void OnPointsEarned(const std::string& eventId, std::int32_t points);

 private:
  bool IsGroupValid(const std::string& milestonesId) const;

  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IRatRaceMilestonesDataProvider> _milestones;
  std::shared_ptr<IRatRaceEventsDataProvider> _events;
  std::shared_ptr<IRatRaceGoalTrackerFactory> _trackerFactory;
  std::map<std::string, std::shared_ptr<IRatRaceGoalTracker>> _trackers;
  std::set<std::string> _reportedUnresolved;
  engine::Event<const std::string&> _onChanged;
  engine::Event<const std::string&> _onMilestoneCompleted;
  engine::Event<const std::string&> _onCompleted;
};
