#pragma once

#include <functional>
#include <memory>

#include "goals/achievements/AchievementInfoData.h"
#include "goals/achievements/EAchievementState.h"
#include "goals/achievements/ILiveAchievements.h"
#include "goals/trackers/EventTracker.h"

class IAchievementsStorage;

// One live achievement: its definition and the goal tracker that counts towards it. Its state is not held
// here: every read and write goes to the saved entry of its id.
class Achievement final : public ILiveAchievement, public std::enable_shared_from_this<Achievement> {
 public:
  static constexpr float CompletedAchievementProgress = 1.0f;

  AchievementInfoData info;
  std::unique_ptr<EventTracker> goalEvent;
  // Set only by the developer completion; not saved.
  bool IsCompletedByCheat = false;

  // Binds to a definition: creates and initialises its tracker; an Active entry already at its goal
  // becomes Completed without an event.
  void Init(AchievementInfoData definition);
  // Starts counting unless Completed or Claimed; a None entry recounts from the game state first.
  void Activate();
  void Deactivate();
  void OnGoalCallback();

  EAchievementState State() const;
  void SetState(EAchievementState state);
  // 1 when completed by the developer, otherwise the tracker's progress.
  float Progress() const;
  int Goal() const;
  bool ReachedGoal() const { return Progress() >= CompletedAchievementProgress; }

  const AchievementInfoData& Info() const override { return info; }
  bool IsCompleted() const override;
  void ShowScreen(std::function<void()> hideCallback, std::function<void()> claimedCallback) override;

  std::shared_ptr<EventTrackerData> GetGoalEventData() const;
  void SetGoalData(std::shared_ptr<EventTrackerData> data);
  void SyncProgressFromGameState();

 private:
  IAchievementsStorage* Storage() const;

  mutable std::shared_ptr<IAchievementsStorage> _storage;
};
