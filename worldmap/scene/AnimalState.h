#pragma once

#include <cstdint>

// Where a spawned animal is in its life; it counts as active in every state but WaitingToSpawn and Inactive.
enum class AnimalState : std::int32_t {
  WaitingToSpawn = 0,
  Appearing = 1,
  Idle = 2,
  Walking = 3,
  Disappearing = 4,
  Inactive = 5,
};
