/*
 * Recomputes a stat from its base and modifiers after each change, then raises the result.
 */
#include "fight/FighterStat.h"

#include <algorithm>

void FighterStat::AddModifier(float modifier) {
  modifiers.push_back(modifier);
  Recompute();
}

void FighterStat::RemoveModifier(float modifier) {
  // The comparison is exact, so pass the very float that was added.
  if (auto it = std::find(modifiers.begin(), modifiers.end(), modifier); it != modifiers.end()) modifiers.erase(it);
  Recompute();
}

void FighterStat::Recompute() {
  float product = 1;
  for (float modifier : modifiers) product *= modifier;
  value = original * product;
  OnChangedEvent.Raise(value);
}
