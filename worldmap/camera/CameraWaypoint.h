#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// A point of a scripted camera flight with the zoom the camera takes there.
class CameraWaypoint : public engine::Component {
 public:
  float _zoom = 0;

  float Zoom() const { return _zoom; }
  engine::Vector3 Position() const;
};
