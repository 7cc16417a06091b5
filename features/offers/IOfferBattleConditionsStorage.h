#pragma once

#include <cstdint>

// What the offers keep about the player's fights.
class IOfferBattleConditionsStorage {
 public:
  virtual ~IOfferBattleConditionsStorage() = default;
  // Fights started against the current district boss.
  virtual std::int32_t AttemptsOnCurrentBoss() const = 0;
  // The district of the boss the attempts count for.
  virtual std::int32_t CurrentBossMapId() const = 0;
  virtual void SetAttemptsOnCurrentBoss(std::int32_t value) = 0;
  virtual void SetCurrentBossMapId(std::int32_t mapId) = 0;
};
