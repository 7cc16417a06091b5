#pragma once

#include <cstdint>
#include <functional>

class DiceSimulator;

// Throws the dice on the board and reports the two values when they have landed.
class IDiceRollAnimator {
 public:
  virtual ~IDiceRollAnimator() = default;
  // The scene's dice object; the animator does not own it.
  virtual void SetSimulator(DiceSimulator* simulator) = 0;
  virtual void Play(bool sidesAreRandom, std::function<void(std::int32_t, std::int32_t)> onComplete) = 0;
};
