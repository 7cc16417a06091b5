#pragma once

#include "engine/math/Vector3.h"

// The hero token as the board camera follows it.
class IBoardCameraHero {
 public:
  virtual ~IBoardCameraHero() = default;
  // The world point the camera aims at.
  virtual engine::Vector3 CameraTargetPosition() const = 0;
  // Whether the hero is walking (its state is Moving).
  virtual bool IsWalking() const = 0;
};
