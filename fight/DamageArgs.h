#pragma once

#include <cstdint>

#include "characters/model/HitLimb.h"

// One landed hit, made by the attacker when its attack animation reports the hit and handed to the defender.
struct DamageArgs {
  // Before the defender's armour, with the crit and superpunch multipliers applied (truncated toward zero).
  std::int32_t damage = 0;
  // Shown as a critical hit; every superpunch hit is one too.
  bool isCrit = false;
  // A superpunch cannot be evaded.
  bool isSuperpunch = false;
  HitLimb limb = HitLimb::Hand;
};
