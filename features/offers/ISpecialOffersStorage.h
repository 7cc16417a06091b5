#pragma once

#include <cstdint>

#include "engine/DateTime.h"

// The special offers' save. Every setter marks the save changed.
class ISpecialOffersStorage {
 public:
  virtual ~ISpecialOffersStorage() = default;
  // Not-enough-currency offers opened in a row; 0 in a new save.
  virtual std::int32_t NotEnoughOfferStreak() const = 0;
  virtual void SetNotEnoughOfferStreak(std::int32_t value) = 0;
  // When the last not-enough-currency offer opened (UTC); the earliest date-time in a new save.
  virtual engine::DateTime LastNotEnoughOffer() const = 0;
  virtual void SetLastNotEnoughOffer(engine::DateTime value) = 0;
  virtual bool IsStarterPackOffered() const = 0;
  virtual void SetIsStarterPackOffered(bool value) = 0;
};
