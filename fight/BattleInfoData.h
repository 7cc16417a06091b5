#pragma once

#include <cstdint>

#include "core/playevents/EFightType.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

// One row of the battle balance: the enemy gangs' numbers for one district and fight type. Immutable once
// built.
class BattleInfoData {
 public:
  BattleInfoData(EFightType fightType, std::int32_t mapID, float deltaPowerUp, engine::Vector2 powerUpRange,
                 engine::Vector2 powerDownRange, engine::Vector2Int lapRange, std::int32_t maxMobsOnBoard,
                 std::int32_t mobsPerLap, engine::Vector2 lootFactorRange, engine::Vector2 rewardFactorRange,
                 engine::Vector2 damageFactorRange, engine::Vector2 healthFactorRange)
      : fightType_(fightType),
        mapID_(mapID),
        deltaPowerUp_(deltaPowerUp),
        maxMobsOnBoard_(maxMobsOnBoard),
        mobsPerLap_(mobsPerLap),
        damageFactorRange_(damageFactorRange),
        healthFactorRange_(healthFactorRange),
        powerUpRange_(powerUpRange),
        powerDownRange_(powerDownRange),
        lapRange_(lapRange),
        lootFactorRange_(lootFactorRange),
        rewardFactorRange_(rewardFactorRange) {}

  EFightType FightType() const { return fightType_; }
  // The district index of the row.
  std::int32_t MapID() const { return mapID_; }
  // The share of the gap to the player's strongest squad the next attack gang gains after a won attack.
  float DeltaPowerUp() const { return deltaPowerUp_; }
  // The most defence gangs standing on the player's kiosks at once, and how many one attack places.
  std::int32_t MaxMobsOnBoard() const { return maxMobsOnBoard_; }
  std::int32_t MobsPerLap() const { return mobsPerLap_; }
  // Ranges (x lowest, y highest) of the enemy fighters' random damage and health factors.
  engine::Vector2 DamageFactorRange() const { return damageFactorRange_; }
  engine::Vector2 HealthFactorRange() const { return healthFactorRange_; }
  // The attack gang's rise after a win and its fall per lost fight in a row (with its cap), as shares.
  engine::Vector2 PowerUpRange() const { return powerUpRange_; }
  engine::Vector2 PowerDownRange() const { return powerDownRange_; }
  // The laps between two defence attacks, both ends included.
  engine::Vector2Int LapRange() const { return lapRange_; }
  // A won fight's loot as a share of the goods' storage, and its money as a multiple of a lap's income.
  engine::Vector2 LootFactorRange() const { return lootFactorRange_; }
  engine::Vector2 RewardFactorRange() const { return rewardFactorRange_; }

 private:
  EFightType fightType_;
  std::int32_t mapID_;
  float deltaPowerUp_;
  std::int32_t maxMobsOnBoard_;
  std::int32_t mobsPerLap_;
  engine::Vector2 damageFactorRange_;
  engine::Vector2 healthFactorRange_;
  engine::Vector2 powerUpRange_;
  engine::Vector2 powerDownRange_;
  engine::Vector2Int lapRange_;
  engine::Vector2 lootFactorRange_;
  engine::Vector2 rewardFactorRange_;
};
