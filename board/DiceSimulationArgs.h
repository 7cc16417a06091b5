#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// One throw of the board's dice.
struct DiceSimulationArgs {
  // Show TargetSides instead of random faces (needs two entries).
  bool SetTargetSides = false;
  // The value of die 1, then of die 2.
  std::vector<std::int32_t> TargetSides;
  // Called when the dice have landed.
  std::function<void()> Callback;
};
