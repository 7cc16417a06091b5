#pragma once

#include <cstdint>

#include "engine/Event.h"

// The saved pool of offline seconds.
class IOfflineBonusPlayerDataStorage {
 public:
  virtual ~IOfflineBonusPlayerDataStorage() = default;
  virtual std::int32_t GetAccumulatedOfflineSeconds() const = 0;
  // Writes the pool and queues a save; the model-updated event does not fire.
  virtual void SetAccumulatedOfflineSeconds(std::int32_t seconds) = 0;
  // Raised when the model is replaced (a load, a cloud restore).
  virtual engine::Event<>& OnModelUpdated() = 0;
};
