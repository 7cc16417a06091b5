#pragma once

#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Ray and overlap queries against the enabled colliders of active objects (3D only). Main thread only.
class Physics {
 public:
  static constexpr int DefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
  static constexpr int AllLayers = LayerMask::kEverything;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Whether queries with UseGlobal hit trigger colliders (true by default).
  static bool queriesHitTriggers;
  // Whether a ray that starts inside a collider reports that collider, at distance 0 with the normal
  // against the ray (false by default, as for rays in 3D). The boot turns it on: a tap on the top-down
  // board may start inside the tile it lands on.
  static bool queriesStartInColliders;

  // The nearest hit within `maxDistance` of a collider whose layer is in `layerMask`.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
  }
  // Every hit, nearest first (ties in the order the colliders were enabled).
  static std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders touching the sphere, or containing the point, in the order they were enabled.
  static std::vector<Collider*> OverlapSphere(
      Vector3 center, float radius, int layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapPoint(
      Vector3 point, int layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return OverlapSphere(point, 0, layerMask, triggers);
  }
  static bool CheckSphere(Vector3 center, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders queries see now, in the order they were enabled.
  static const std::vector<Collider*>& ActiveColliders();

 private:
  friend class Collider;
  static void Register(Collider& collider);
  static void Unregister(Collider& collider);
};

}  // namespace engine
