#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

// One ray hit: the collider, the world point and surface normal, and the distance along the ray.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  Transform* transform() const;
  GameObject* gameObject() const;
};

// A shape that ray and point queries see, placed by its object's transform. Only enabled colliders on
// active objects take part; the object's layer decides which masks include it.
class Collider : public Component {
 public:
  ~Collider() override;

  // Offset of the shape in the object's local space.
  Vector3 center;
  // Trigger shapes are hit unless the query ignores triggers.
  bool isTrigger = false;

  // The axis-aligned world box around the shape.
  virtual Bounds bounds() const = 0;
  // This collider alone: the nearest hit within `maxDistance`, if any.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  // The point of the shape nearest to `point` (the point itself when inside).
  virtual Vector3 ClosestPoint(Vector3 point) const = 0;

  // Answer in world space; nothing for a ray that starts inside.
  virtual std::optional<RaycastHit> Intersect(const Ray& ray) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A box of `size` around `center`, turned and scaled with the object.
class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one();

  Bounds bounds() const override;
  Vector3 ClosestPoint(Vector3 point) const override;
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

// A sphere; its world radius follows the largest scale axis of the object.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  float worldRadius() const;
  Vector3 worldCenter() const;
  Bounds bounds() const override;
  Vector3 ClosestPoint(Vector3 point) const override;
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

// A capsule along a local axis (0 = x, 1 = y, 2 = z); `height` includes the two caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;

  float worldRadius() const;
  // The two centres of the caps, in world space.
  void WorldSegment(Vector3& a, Vector3& b) const;
  Bounds bounds() const override;
  Vector3 ClosestPoint(Vector3 point) const override;
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

// A mesh shape, taken as its mesh's local bounding box.
class MeshCollider : public BoxCollider {
 public:
  // Sets the box from the mesh's local bounds.
  void SetMeshBounds(const Bounds& localBounds) {
    center = localBounds.center;
    size = localBounds.size();
  }
};

}  // namespace engine
