#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"

// The personal milestone track of each rat race run: personal points from the passed tiles toward the
// current milestone, the claim that moves on to the next one. Every event carries the event id.
class IRatRacePersonalProgressController {
 public:
  virtual ~IRatRacePersonalProgressController() = default;
  // Personal points or the current milestone changed.
  virtual engine::Event<const std::string&>& OnPersonalProgressChanged() = 0;
  // The current milestone's points have just been collected.
  virtual engine::Event<const std::string&>& OnCurrentMilestoneCompleted() = 0;
  // The last milestone has been claimed.
  virtual engine::Event<const std::string&>& OnPersonalProgressCompleted() = 0;
  // The track of a new run, from milestone 0; `index` must name a milestone of the group.
  virtual void CreatePersonalProgress(const std::string& eventId, const std::string& personalMilestonesId,
                                      std::int32_t index) = 0;
  virtual void StopTracking(const std::string& eventId) = 0;
  virtual void StartTracking(const std::string& eventId) = 0;
  // The run has a valid milestone group, restored from the events table when needed.
  virtual bool EnsurePersonalMilestoneId(const std::string& eventId) = 0;
  virtual bool IsGoalPointsCollected(const std::string& eventId) = 0;
  virtual bool TryGetCurrentMilestoneGoal(const std::string& eventId, std::int32_t& goal) = 0;
  // The current milestone has been claimed.
  virtual bool IsCurrentMilestoneCompleted(const std::string& eventId) = 0;
  virtual bool IsPersonalProgressFullyCompleted(const std::string& eventId) = 0;
  virtual bool IsMilestoneIndexAvailable(const std::string& milestonesId, std::int32_t index) = 0;
  virtual bool IsNextMilestoneIndexAvailable(const std::string& eventId) = 0;
  virtual bool TryGetNextMilestoneIndex(const std::string& eventId, std::int32_t& nextIndex) = 0;
  // Marks the current milestone claimed and moves on, carrying the points beyond its goal.
  virtual void AdvanceToNextMilestone(const std::string& eventId) = 0;
};
