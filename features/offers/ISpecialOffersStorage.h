#pragma once

#include <cstdint>
#include <memory>

#include "core/ESpecialOfferType.h"
#include "engine/DateTime.h"

struct RewardContainer;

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
  // `info` is GetSpecialOfferInfo(type); true when there is one.
  virtual bool TryGetSpecialOfferInfo(ESpecialOfferType type, std::shared_ptr<const RewardContainer>& info) const = 0;
  // The first active offer, in stored order, whose payload names the kind in any position; none without.
  virtual std::shared_ptr<const RewardContainer> GetSpecialOfferInfo(ESpecialOfferType type) const = 0;
  // Appends the offer without a duplicate check; none is ignored.
  virtual void AddSpecialOfferInfo(std::shared_ptr<const RewardContainer> info) = 0;
  // Removes the first entry that is this very object; the save counts as changed even when none was.
  virtual void RemoveSpecialOfferInfo(const std::shared_ptr<const RewardContainer>& info) = 0;
};
