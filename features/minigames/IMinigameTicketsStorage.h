#pragma once

#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Event.h"

// The saved clocks of the hub tickets. Each setter stores its field, queues a save and then publishes the
// stored value.
class IMinigameTicketsStorage {
 public:
  virtual ~IMinigameTicketsStorage() = default;
  // The save system replaced the model while the game runs.
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual engine::Event<engine::DateTime>& OnLastTicketClaimTimeChanged() = 0;
  virtual engine::Event<engine::DateTime>& OnLastAdWatchResetDateChanged() = 0;
  virtual engine::Event<std::int32_t>& OnMinigameTicketsAdWatchedTodayChanged() = 0;
  virtual engine::DateTime LastTicketClaimTime() const = 0;
  virtual engine::DateTime LastAdWatchResetDate() const = 0;
  virtual std::int32_t MinigameTicketsAdWatchedToday() const = 0;
  virtual void SetLastTicketClaimTime(engine::DateTime value) = 0;
  virtual void SetLastAdWatchResetDate(engine::DateTime value) = 0;
  virtual void SetMinigameTicketsAdWatchedToday(std::int32_t value) = 0;
};
