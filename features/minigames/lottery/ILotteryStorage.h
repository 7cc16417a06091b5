#pragma once

#include <cstdint>
#include <map>

#include "engine/DateTime.h"
#include "engine/Event.h"

// The lottery's saved weights and last draw; every change queues a save.
class ILotteryStorage {
 public:
  using Weights = std::map<std::int32_t, float>;

  virtual ~ILotteryStorage() = default;
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual const Weights& CurrentWeightsByTicketId() const = 0;
  virtual std::int32_t LastResultTicketId() const = 0;
  virtual engine::DateTime LastRollUtc() const = 0;
  virtual bool TryGetCurrentWeight(std::int32_t ticketId, float& weight) const = 0;
  virtual void SetCurrentWeight(std::int32_t ticketId, float weight) = 0;
  // Queues a save only when an entry was removed.
  virtual void RemoveCurrentWeight(std::int32_t ticketId) = 0;
  virtual void SetLastResultTicketId(std::int32_t ticketId) = 0;
  virtual void SetLastRollUtc(engine::DateTime value) = 0;
  // Replaces the whole weight map and writes the draw, with one save.
  virtual void SetRollResult(std::int32_t ticketId, engine::DateTime rollUtc, const Weights& weights) = 0;
};
