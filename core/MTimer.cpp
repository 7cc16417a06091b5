/*
 * The overloads without a time argument pass scaled delta time to the one that does the counting.
 */
#include "core/MTimer.h"

#include <algorithm>

#include "engine/Time.h"

void MTimer::Tick() {
  bool hasRunOut = false;
  Tick(engine::Time::deltaTime(), hasRunOut);
}

void MTimer::Tick(bool& hasRunOut) {
  Tick(engine::Time::deltaTime(), hasRunOut);
}

void MTimer::Tick(float elapsedTime, bool& hasRunOut) {
  current += elapsedTime;
  hasRunOut = current >= duration;
  if (hasRunOut && selfReset) current = 0.0f;
}

float MTimer::GetProgress() const {
  // Zero over zero would give NaN, which clamp does not remove.
  if (duration == 0.0f) return 0.0f;
  return std::clamp(current / duration, 0.0f, 1.0f);
}
