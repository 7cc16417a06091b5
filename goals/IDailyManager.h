#pragma once

#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "goals/DailyInfoData.h"
#include "goals/EDailyType.h"

// The pass quests of every period, reached through the manager in use.
class IDailyManager {
 public:
  virtual ~IDailyManager() {
    if (current_ == this) current_ = nullptr;
  }

  // The manager in use: the last one initialised that still lives; none while the game has none.
  static IDailyManager* Current() { return current_; }

  // Raised when the pass quests change.
  engine::Event<> OnDailiesUpdated;

  // Draws, loads or resets the tasks of every period from the save; the game's start runs it.
  virtual void Init() = 0;
  // The current pass quests of the period.
  virtual std::vector<DailyRef> GetDailies(EDailyType type) const = 0;
  // What is left of the current period of that type; zero for a period without a schedule.
  virtual engine::TimeSpan GetTimeRemaining(EDailyType type) const = 0;
  // A quest of any period is completed and not claimed.
  virtual bool HasUnclaimedDailies() const = 0;
  // Marks a completed quest claimed and grants its rewards with the reward popup.
  virtual void ClaimRewards(const DailyRef& daily) = 0;
  // Re-evaluates a quest after a tester's cheat.
  virtual void UpdateDaily(const DailyRef& daily) = 0;

 protected:
  void MakeCurrent() { current_ = this; }

 private:
  static inline IDailyManager* current_ = nullptr;
};
