#pragma once

// A character's fighter as the raid's fight set-up built it: the stats its character window compares with the
// card's own.
struct RaidFighterStats {
  float maxHealth = 0;
  float damage = 0;
  // Seconds.
  float attackCooldown = 0;
  float attackCritChance = 0;
  float attackCritFactor = 0;
  float evadeChance = 0;
};
