#pragma once

#include <cstdint>

// What the offers keep about the player's fights.
class IOfferBattleConditionsStorage {
 public:
  virtual ~IOfferBattleConditionsStorage() = default;
  // Fights started against the current district boss.
  virtual std::int32_t AttemptsOnCurrentBoss() const = 0;
};
