#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "features/raids/ERaidStatus.h"

// The current raid: its identity and progress as saved, the chosen difficulty, the stage counters and the
// fight request of the current stage. Every value is read from the raid save when asked.
class IRaidController {
 public:
  virtual ~IRaidController() = default;
  // Raised by StartRaid once the run has begun.
  virtual engine::Event<>& OnStarted() = 0;
  // Raised by NextStage when no stage is left.
  virtual engine::Event<>& OnCompleted() = 0;
  virtual ERaidStatus Status() const = 0;
  // Builds the current stage's fight request and hands it to the raid's fight driver.
  virtual void PrepareFightData() = 0;
  // The raid event's id; empty when none.
  virtual std::string RaidId() const = 0;
  virtual std::string LocationId() const = 0;
  // From 1; 0 while none is chosen.
  virtual std::int32_t Difficulty() const = 0;
  virtual float RewardMultiplier() const = 0;
  // From 1; 0 while no raid exists.
  virtual std::int32_t CurrentStage() const = 0;
  // The raid's number of stages; 0 without a raid id or level rows.
  virtual std::int32_t TotalStages() const = 0;
  virtual std::int32_t AttemptsOnCurrentStage() const = 0;
  virtual std::int32_t SessionsOnCurrentStage() const = 0;
  // Enters the raid: the run's first state, then OnStarted.
  virtual void StartRaid() = 0;
  // Stores the difficulty with its reward multiplier (1 when the difficulty has no row).
  virtual void SetDifficulty(std::int32_t difficulty) = 0;
  virtual bool HasMoreStages() const = 0;
  // Moves to the next stage with fresh counters, or completes the raid on its last stage.
  virtual void NextStage() = 0;
  virtual void IncrementAttemptsOnCurrentStage() = 0;
};
