#pragma once

#include <cstdint>

#include "engine/Event.h"

// Each unit's health in the raid as a fraction of its maximum, in [0, 1]; 0 is knocked out.
class IRaidPlayerHealthController {
 public:
  virtual ~IRaidPlayerHealthController() = default;
  // Card id, old fraction, new fraction.
  virtual engine::Event<std::int32_t, float, float>& OnDromakHealthChanged() = 0;
  virtual engine::Event<std::int32_t>& OnDromakRevived() = 0;
  // Adds the ad heal's share to every standing unit of the deck, up to full.
  virtual void HealAllDromaks() = 0;
  virtual void ReviveDromak(std::int32_t id) = 0;
  // 0 for a unit without a record.
  virtual float GetDromakHealth(std::int32_t id) const = 0;
  // Clamped to [0, 1]; a unit without a record is logged and kept as it is.
  virtual void SetDromakHealth(std::int32_t id, float value) = 0;
  virtual float GetDromakMaxHealth(std::int32_t id) const = 0;
  // Some unit of the deck is hurt and standing.
  virtual bool HasAnyDamagedDromak() const = 0;
};
