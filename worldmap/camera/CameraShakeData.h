#pragma once

// One camera shake: how long, how far (world units, fading to nothing) and how fast it trembles.
struct CameraShakeData {
  float Duration = 0;
  float Strength = 0;
  float Frequency = 40;
  // Runs on the unscaled clock, so it plays through a paused or slowed game.
  bool UseUnscaledTime = false;
};
