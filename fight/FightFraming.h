#pragma once

#include "engine/math/Vector3.h"

// The box the fight camera frames, on the fight plane (x and z): corner one is the far left (smallest x,
// largest z), corner two the near right. It starts as the fight area; the first position added replaces it,
// and later ones widen it. y stays as the first position set it.
class FightFraming {
 public:
  FightFraming(engine::Vector3 areaTopLeft, engine::Vector3 areaBottomRight)
      : cornerOne(areaTopLeft), cornerTwo(areaBottomRight) {}

  void Add(engine::Vector3 p) {
    if (!seen) {
      cornerOne = cornerTwo = p;
      seen = true;
      return;
    }
    if (p.x < cornerOne.x) cornerOne.x = p.x;
    if (p.z > cornerOne.z) cornerOne.z = p.z;
    if (p.x > cornerTwo.x) cornerTwo.x = p.x;
    if (p.z < cornerTwo.z) cornerTwo.z = p.z;
  }
  // Widens a box made of positions by `units` on every side; the fight area itself is left as it is.
  void PadWhenSeen(float units) {
    if (!seen) return;
    cornerOne.x -= units;
    cornerOne.z += units;
    cornerTwo.x += units;
    cornerTwo.z -= units;
  }
  engine::Vector3 Centre() const {
    return {(cornerOne.x + cornerTwo.x) * 0.5f, 0, (cornerOne.z + cornerTwo.z) * 0.5f};
  }
  // Half the distance between the corners: turning the box about the vertical keeps it, so no camera
  // yaw enters.
  float HalfDiagonal() const { return engine::Vector3::Distance(cornerOne, cornerTwo) * 0.5f; }

  engine::Vector3 cornerOne, cornerTwo;
  bool seen = false;
};
