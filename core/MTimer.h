#pragma once

#include "engine/serialization/Record.h"

// A countdown of `duration` seconds fed with frame time, optionally restarting itself when it runs out.
class MTimer {
 public:
  float duration = 0.0f;
  // When set, the elapsed time returns to 0 each time it reaches the duration (the surplus is dropped).
  bool selfReset = false;
  // Seconds elapsed.
  float current = 0.0f;

  MTimer() = default;
  MTimer(float _duration, bool _selfReset) : duration(_duration), selfReset(_selfReset) {}

  // Adds the frame's scaled delta time.
  void Tick();
  void Tick(bool& hasRunOut);
  // `hasRunOut`: the duration was reached by this tick (or already stood reached).
  void Tick(float elapsedTime, bool& hasRunOut);
  void ResetTimer() { current = 0.0f; }
  // Elapsed time, or the time left when `backwards`.
  float GetTime(bool backwards = false) const { return backwards ? duration - current : current; }
  // Elapsed over duration within 0..1; 0 for a zero duration.
  float GetProgress() const;

  DROMAK_RECORD(MTimer, duration, selfReset)
};
