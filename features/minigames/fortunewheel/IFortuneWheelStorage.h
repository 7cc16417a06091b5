#pragma once

#include <cstdint>
#include <map>

#include "engine/DateTime.h"
#include "engine/Event.h"

// The wheel's saved weights and last spin; every setter queues a save.
class IFortuneWheelStorage {
 public:
  using Weights = std::map<std::int32_t, float>;

  virtual ~IFortuneWheelStorage() = default;
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual const Weights& CurrentWeightsBySegment() const = 0;
  virtual std::int32_t LastResultSegment() const = 0;
  virtual engine::DateTime LastSpinUtc() const = 0;
  virtual bool TryGetCurrentWeight(std::int32_t segmentIndex, float& weight) const = 0;
  virtual void SetCurrentWeight(std::int32_t segmentIndex, float weight) = 0;
  // Queues a save only when an entry was removed.
  virtual void RemoveCurrentWeight(std::int32_t segmentIndex) = 0;
  virtual void SetLastResultSegment(std::int32_t segmentIndex) = 0;
  virtual void SetLastSpinUtc(engine::DateTime value) = 0;
  // Replaces the whole weight map and writes the spin, with one save.
  virtual void SetSpinResult(std::int32_t segmentIndex, engine::DateTime spinUtc, const Weights& currentWeightsBySegment) = 0;
};
