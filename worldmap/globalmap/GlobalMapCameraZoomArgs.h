#pragma once

#include <functional>

#include "engine/animation/AnimationCurve.h"

// A zoom of the world map's camera onto an area, or back from it.
struct GlobalMapCameraZoomArgs {
  // The normalised zoom reached at the end of a zoom-in, and left at the start of a zoom-back.
  float Amount = 0;
  // Seconds.
  float Time = 0;
  engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // Runs once when the zoom ends; a zoom stopped before its end never runs it.
  std::function<void()> Callback;
};
