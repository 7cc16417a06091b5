#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Implemented by components that react to presses on a collider of their own object, from mouse button 0
// or the first finger. Delivered right after the frame's input sample, before Update.
class IColliderPointerHandler {
 public:
  virtual ~IColliderPointerHandler() = default;
  // Pressed on this object's collider.
  virtual void OnMouseDown() {}
  // Released after a press on this object, wherever the pointer is now.
  virtual void OnMouseUp() {}
  // Pressed and released over the same collider of this object.
  virtual void OnMouseUpAsButton() {}
};

// Finds what the pointer presses: every enabled camera whose culling mask holds the collider's layer,
// highest depth first; the first camera that hits anything decides.
class ColliderPointer {
 public:
  // Picks the collider under a screen point, or null.
  static Collider* Pick(Vector2 screenPosition);
  // One frame's dispatch; runs on every input sample once a collider has been enabled.
  static void Process();
  // Starts the dispatch (idempotent); colliders call it when enabled.
  static void EnsureInstalled();
};

}  // namespace engine
