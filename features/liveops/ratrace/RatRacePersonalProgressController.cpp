/*
 * Runs the personal milestone track of each event: tracker points go into the save, a reached goal
 * is announced, and claiming moves the run to the next milestone. The milestone id, index, points
 * and claimed flag live in the storage; this class keeps only the active trackers and the events
 * whose unresolved milestone was already logged. Most operations first call
 * EnsurePersonalMilestoneId, which can repair the saved group id from the config. Reaching a goal
 * and completing a milestone are separate steps: OnPointsEarned reports the first, and
 * AdvanceToNextMilestone performs the second.
 */
#include "features/liveops/ratrace/RatRacePersonalProgressController.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "features/liveops/ratrace/RatRaceText.h"

RatRacePersonalProgressController::RatRacePersonalProgressController(
    std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IRatRaceMilestonesDataProvider> milestones,
    std::shared_ptr<IRatRaceEventsDataProvider> events, std::shared_ptr<IRatRaceGoalTrackerFactory> trackers)
    : _storage(std::move(storage)),
      _milestones(std::move(milestones)),
      _events(std::move(events)),
      _trackerFactory(std::move(trackers)) {}

RatRacePersonalProgressController::~RatRacePersonalProgressController() { Dispose(); }

// Listeners are cleared before the trackers are disposed, so nobody is notified during teardown.
// The destructor calls this again, which then finds nothing left to do.
void RatRacePersonalProgressController::Dispose() {
  _onChanged.Clear();
  _onMilestoneCompleted.Clear();
  _onCompleted.Clear();
  for (auto& [eventId, tracker] : _trackers) tracker->Dispose();
  _trackers.clear();
}

// A group counts as valid only if it has at least one milestone; a known id with an empty list is
// treated like a missing one.
bool RatRacePersonalProgressController::IsGroupValid(const std::string& milestonesId) const {
  return !rat_race_text::IsBlank(milestonesId) && !_milestones->GetMilestones(milestonesId).empty();
}

bool RatRacePersonalProgressController::IsMilestoneIndexAvailable(const std::string& milestonesId,
                                                                  std::int32_t index) {
  if (rat_race_text::IsBlank(milestonesId)) return false;
  RatRaceMilestoneData milestone;
  return _milestones->TryGetMilestone(milestonesId, index, milestone);
}

void RatRacePersonalProgressController::CreatePersonalProgress(const std::string& eventId,
                                                               const std::string& personalMilestonesId,
                                                               std::int32_t index) {
  if (rat_race_text::IsBlank(eventId) || !IsMilestoneIndexAvailable(personalMilestonesId, index)) {
    engine::Log::Error("Cannot start personal progress for event " + eventId + " milestone " + personalMilestonesId +
                       " index " + std::to_string(index) + "!");
    return;
  }
  // The goal is checked before anything is written, so a failed start leaves the saved progress as
  // it was.
  RatRaceEventData eventData;
  if (!_events->TryGetEventData(eventId, eventData) || rat_race_text::IsBlank(eventData.GoalProgress)) {
    engine::Log::Error("[RatRacePersonalProgressController] No GoalProgress for event " + eventId);
    return;
  }
  _storage->SetPersonalMilestoneId(eventId, personalMilestonesId);
  _storage->SetPersonalMilestoneIndex(eventId, 0);
  _storage->SetPersonalProgress(eventId, 0);
  _storage->SetPersonalMilestoneCompleted(eventId, false);
  // Lets a later failure of this new run be logged again.
  _reportedUnresolved.erase(eventId);
}

// Makes sure the run points at a group that exists in the config. A valid saved id wins, so a
// running track keeps its group even if the event's config now names another; the config id is
// only the fallback. False means there is no run or neither id resolves.
bool RatRacePersonalProgressController::EnsurePersonalMilestoneId(const std::string& eventId) {
  if (rat_race_text::IsBlank(eventId)) return false;
  RatRaceInstance run;
  if (!_storage->TryGetEvent(eventId, run)) return false;
  if (IsGroupValid(run.PersonalMilestoneId)) {
    _reportedUnresolved.erase(eventId);
    return true;
  }
  RatRaceEventData eventData;
  const std::string configId = _events->TryGetEventData(eventId, eventData) ? eventData.PersonalMilestonesId : "";
  const std::string status = engine::Enum::ToString(run.Status);
  if (IsGroupValid(configId)) {
    engine::Log::Warning("[RatRacePersonalProgressController] Restoring PersonalMilestoneId for event '" + eventId +
                         "': '" + run.PersonalMilestoneId + "' -> '" + configId + "' (status=" + status + ")");
    // The repair is saved, so later calls succeed on the saved id without another warning.
    _storage->SetPersonalMilestoneId(eventId, configId);
    _reportedUnresolved.erase(eventId);
    return true;
  }
  // This is called from frequent queries, so the error is logged once per event; insert reports
  // false for an id already in the set. A successful resolve removes the id again.
  if (_reportedUnresolved.insert(eventId).second)
    engine::Log::Error("[RatRacePersonalProgressController] Cannot resolve personal milestone for event '" + eventId +
                       "'. storedId='" + run.PersonalMilestoneId + "', configId='" + configId +
                       "', status=" + status);
  return false;
}

// PointsRequire is cumulative over the track while saved progress counts from the current
// milestone, so the goal is a difference: with requirements 10 and 25, the goals are 10 and 15.
// The goal is 0 when the call fails.
bool RatRacePersonalProgressController::TryGetCurrentMilestoneGoal(const std::string& eventId, std::int32_t& goal) {
  goal = 0;
  if (!EnsurePersonalMilestoneId(eventId)) return false;
  const std::string groupId = _storage->GetPersonalMilestoneId(eventId);
  const std::int32_t index = _storage->GetPersonalMilestoneIndex(eventId);
  RatRaceMilestoneData current;
  if (!_milestones->TryGetMilestone(groupId, index, current)) return false;
  RatRaceMilestoneData previous;
  const std::int64_t before =
      index > 0 && _milestones->TryGetMilestone(groupId, index - 1, previous) ? previous.PointsRequire : 0;
  // Subtracted in 64 bits and clamped, because the difference of two 32-bit values can overflow.
  goal = static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(current.PointsRequire) - before,
                                                            INT32_MIN, INT32_MAX));
  return true;
}

bool RatRacePersonalProgressController::IsGoalPointsCollected(const std::string& eventId) {
  std::int32_t goal = 0;
  return TryGetCurrentMilestoneGoal(eventId, goal) && _storage->GetPersonalProgress(eventId) >= goal;
}

bool RatRacePersonalProgressController::IsCurrentMilestoneCompleted(const std::string& eventId) {
  return _storage->GetPersonalMilestoneCompleted(eventId);
}

// False does not imply -1: on the last milestone, index 2 of three, nextIndex becomes 3 and the
// result is false. It stays -1 only if the group cannot be resolved.
bool RatRacePersonalProgressController::TryGetNextMilestoneIndex(const std::string& eventId, std::int32_t& nextIndex) {
  nextIndex = -1;
  if (!EnsurePersonalMilestoneId(eventId)) return false;
  nextIndex = _storage->GetPersonalMilestoneIndex(eventId) + 1;
  return IsMilestoneIndexAvailable(_storage->GetPersonalMilestoneId(eventId), nextIndex);
}

bool RatRacePersonalProgressController::IsNextMilestoneIndexAvailable(const std::string& eventId) {
  std::int32_t next = -1;
  return TryGetNextMilestoneIndex(eventId, next);
}

// Both parts are needed: the claimed flag alone may belong to a milestone in the middle, and
// having no next one is also true while the last is still being played.
bool RatRacePersonalProgressController::IsPersonalProgressFullyCompleted(const std::string& eventId) {
  return _storage->GetPersonalMilestoneCompleted(eventId) && !IsNextMilestoneIndexAvailable(eventId);
}

void RatRacePersonalProgressController::StartTracking(const std::string& eventId) {
  if (!EnsurePersonalMilestoneId(eventId)) return;
  // The old tracker goes first; otherwise a second start would leave two of them counting the same
  // tiles.
  StopTracking(eventId);
  RatRaceEventData eventData;
  if (!_events->TryGetEventData(eventId, eventData)) {
    engine::Log::Error("[RatRacePersonalProgressController] No eventData for event " + eventId + "!");
    return;
  }
  std::shared_ptr<IRatRaceGoalTracker> tracker = _trackerFactory->Create(eventId, eventData.GoalProgress);
  if (!tracker) {
    engine::Log::Error("[RatRaceGoalTrackerFactory] Can't create tracker for goal type " + eventData.GoalProgress + "!");
    return;
  }
  // Subscribed before it is stored, and the map keeps the tracker alive from then on.
  tracker->OnPointsEarned().Subscribe(this, &RatRacePersonalProgressController::OnPointsEarned);
  _trackers[eventId] = std::move(tracker);
}

void RatRacePersonalProgressController::StopTracking(const std::string& eventId) {
  const auto found = _trackers.find(eventId);
  if (found == _trackers.end()) return;
  // The tracker is moved out and its entry erased before it is disposed, so the map never holds a
  // disposed tracker. The local pointer keeps it alive until the end.
  std::shared_ptr<IRatRaceGoalTracker> tracker = std::move(found->second);
  _trackers.erase(found);
  tracker->OnPointsEarned().UnsubscribeAll(this);
  tracker->Dispose();
}

void RatRacePersonalProgressController::OnPointsEarned(const std::string& eventId, std::int32_t points) {
  if (IsPersonalProgressFullyCompleted(eventId)) return;
  // Taken before the points are added so that only the step across the goal is announced. With a
  // goal of 15, going from 13 to 16 raises the milestone event and going from 16 to 19 does not.
  const bool collectedBefore = IsGoalPointsCollected(eventId);
  // Added in 64 bits and capped, so a huge total stays at INT32_MAX instead of wrapping to a
  // negative number.
  const std::int64_t sum = static_cast<std::int64_t>(_storage->GetPersonalProgress(eventId)) + points;
  _storage->SetPersonalProgress(eventId, static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX)));
  _onChanged.Raise(eventId);
  // Checked against the storage again, since a listener of the change event may already have
  // advanced the milestone.
  if (!collectedBefore && IsGoalPointsCollected(eventId)) _onMilestoneCompleted.Raise(eventId);
}

void RatRacePersonalProgressController::AdvanceToNextMilestone(const std::string& eventId) {
  if (!EnsurePersonalMilestoneId(eventId)) return;
  _storage->SetPersonalMilestoneCompleted(eventId, true);
  std::int32_t next = -1;
  if (TryGetNextMilestoneIndex(eventId, next)) {
    // The goal has to be read before the index moves, because it is worked out from the saved
    // index.
    std::int32_t goal = 0;
    if (!TryGetCurrentMilestoneGoal(eventId, goal)) return;
    // Points beyond the goal carry over: 18 points at a goal of 15 leave 3 for the next milestone.
    // Advancing below the goal carries 0, not a negative value.
    const auto carried = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(_storage->GetPersonalProgress(eventId)) - goal, 0, INT32_MAX));
    _storage->SetPersonalMilestoneIndex(eventId, next);
    _storage->SetPersonalMilestoneCompleted(eventId, false);
    _storage->SetPersonalProgress(eventId, carried);
    if (!IsTracking(eventId)) StartTracking(eventId);
    _onChanged.Raise(eventId);
    // The carried points may already cover the new goal, and no crossing would be seen in
    // OnPointsEarned, so it is announced here. Only one milestone is advanced per call.
    if (IsGoalPointsCollected(eventId)) _onMilestoneCompleted.Raise(eventId);
    return;
  }
  // No milestone follows: the completed flag stays set, which marks the track as finished, and
  // tracking ends before listeners hear of it.
  StopTracking(eventId);
  _onChanged.Raise(eventId);
  _onCompleted.Raise(eventId);
}
