#pragma once

#include <vector>

#include "engine/Event.h"

// One combat stat of a fighter: `value` is the base it was built with times every multiplicative modifier,
// in the order they were added. The base is kept apart and every change recomputes from it, so removing a
// modifier gives back exactly the value before it rather than a divided approximation. Every change raises
// the new value.
class FighterStat {
 public:
  explicit FighterStat(float initial = 0) : value(initial), original(initial) {}

  float value;
  std::vector<float> modifiers;
  engine::Event<float> OnChangedEvent;
  // The base the stat was built with, which the modifiers multiply.
  float original;

  void AddModifier(float modifier);
  // The first equal modifier goes; the value is recomputed and raised even when none was found.
  void RemoveModifier(float modifier);
  // Starts the stat over at `initial` without modifiers, for a fighter built again; subscribers stay.
  void Reset(float initial) {
    value = original = initial;
    modifiers.clear();
  }

 private:
  void Recompute();
};
