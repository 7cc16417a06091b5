#pragma once

#include "engine/Event.h"

namespace engine {
class Camera;
}  // namespace engine

// A pan and zoom camera as the views beside the world map drive it: the home interior switches it on and
// off, bounds it by the room it shows, ticks it once per frame and follows its zoom.
class IMCamera {
 public:
  virtual ~IMCamera() = default;
  // The default bounds and size.
  virtual void Init() = 0;
  // One frame of input, gestures and clamping.
  virtual void LateTick() = 0;
  // Width over height of the camera's view; 1 without a camera.
  virtual float Aspect() const = 0;
  // The pan bounds as (minimum x, minimum y, maximum x, maximum y) along the rig's axes; the size and the
  // rig are clamped into them.
  virtual void SetBounds(float minX, float minY, float maxX, float maxY) = 0;
  // The orthographic size, or normalised from the closest (0) to the widest view that fits (1).
  virtual float GetZoom(bool normalised) const = 0;
  virtual void Enable(bool enabled) = 0;
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual bool IsInputEnabled() const = 0;
  // Raised with the normalised zoom whenever the zoom is set or changed by a gesture.
  virtual engine::Event<float>& ZoomEvent() = 0;
  // The camera the rig carries; null without one.
  virtual engine::Camera* ViewCamera() const = 0;
};
