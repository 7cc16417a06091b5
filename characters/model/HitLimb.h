#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The limb with which an attack animation lands its hit. Knee and Foot count as kicks for the defender's hit
// reaction, Hand and Elbow as punches. It stands with the model, the lowest of its readers; the fight records
// carry it too.
DROMAK_ENUM(HitLimb, std::int32_t, Hand = 0, Elbow = 1, Knee = 2, Foot = 3)

// Knee and Foot.
constexpr bool IsKick(HitLimb limb) { return static_cast<std::int32_t>(limb) > 1; }
