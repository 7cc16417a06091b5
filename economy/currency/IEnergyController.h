#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "platform/AnalyticsDetails.h"

class CurrencyOpArgs;

// The dice energy, one more balance of the economy save. The controller sets no upper limit.
class IEnergyController {
 public:
  virtual ~IEnergyController() = default;
  // Analytics of the changes that came with a payload.
  virtual engine::Event<const Analytics::Data::EnergyDetails&>& OnEnergyChanged() = 0;
  // The balance after every SetEnergy and AddEnergy, and after a model replacement.
  virtual engine::Event<std::int32_t>& OnEnergyChangedEvent() = 0;
  virtual std::int32_t Energy() = 0;
  virtual float EnergyCarrySeconds() const = 0;
  virtual void SetEnergyCarrySeconds(float value) = 0;
  // Stores any value, unclamped, and raises nothing.
  virtual void SetEnergyWithoutNotify(std::int32_t value) = 0;
  // Stores max(0, value), raises OnEnergyChanged(details) when details are given, then
  // OnEnergyChangedEvent.
  virtual void SetEnergy(std::int32_t value, const Analytics::Data::EnergyDetails* details) = 0;
  // Energy + value through SetEnergy, with a payload only when `args` are given, then a collect play event
  // of the amount, zero and negatives included.
  virtual void AddEnergy(std::int32_t value, const CurrencyOpArgs* args) = 0;
};
