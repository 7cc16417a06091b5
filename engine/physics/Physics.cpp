/*
 * Keeps the list of enabled colliders and answers ray and sphere queries by walking all of it.
 * Passes filters on state, layer and trigger rules, then the collider's own shape code decides.
 * The list stays in enable order, which settles ties and the order of overlap results.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

bool Physics::queriesHitTriggers = true;
bool Physics::queriesStartInColliders = false;

namespace {

// Enabled colliders in enable order; main thread only.
std::vector<Collider*>& Registry() {
  static std::vector<Collider*> colliders;
  return colliders;
}

bool Passes(const Collider& c, int layerMask, QueryTriggerInteraction triggers) {
  if (!c.enabled() || !c.gameObject().activeInHierarchy()) return false;
  const int layer = c.gameObject().layer();
  // The range check comes first because shifting by a negative or too large count is undefined.
  // Layer 3 needs bit 8 in the mask.
  if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) return false;
  if (c.isTrigger) {
    if (triggers == QueryTriggerInteraction::Ignore) return false;
    if (triggers == QueryTriggerInteraction::UseGlobal && !Physics::queriesHitTriggers) return false;
  }
  return true;
}

// The ray's hit on `c`; one that starts inside it hits at once while queries report such colliders.
bool HitOf(Collider& c, const Ray& ray, RaycastHit& hit, float maxDistance) {
  // ClosestPoint returns the origin itself when it is inside. The squared limit 1e-10 also takes
  // in starts within 1e-5 of the surface.
  if (Physics::queriesStartInColliders && (c.ClosestPoint(ray.origin) - ray.origin).sqrMagnitude() < 1e-10f) {
    hit.collider = &c;
    hit.point = ray.origin;
    hit.normal = -ray.direction;
    hit.distance = 0;
    return true;
  }
  return c.Raycast(ray, hit, maxDistance);
}

}  // namespace

void Physics::Register(Collider& collider) {
  auto& r = Registry();
  // Registering twice keeps the first place, so no query reports a collider twice.
  if (std::find(r.begin(), r.end(), &collider) == r.end()) r.push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
  // Does nothing when the collider is absent, so OnDisable followed by the destructor is fine.
  std::erase(Registry(), &collider);
}

const std::vector<Collider*>& Physics::ActiveColliders() {
  // The live list, not a copy: enabling or disabling colliders while walking it can invalidate
  // iterators.
  return Registry();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  // A copy: callers may enable or disable colliders while they walk the answer, not while we build it.
  const std::vector<Collider*> colliders = Registry();
  for (Collider* c : colliders) {
    if (!Passes(*c, layerMask, triggers)) continue;
    RaycastHit hit;
    if (HitOf(*c, ray, hit, maxDistance)) hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  bool found = false;
  for (Collider* c : Registry()) {
    if (!Passes(*c, layerMask, triggers)) continue;
    RaycastHit candidate;
    // `hit` is read only once something was found, so its old content does not matter, and a miss
    // leaves it untouched. The strict comparison lets the collider enabled first win a tie, in
    // agreement with RaycastAll.
    if (HitOf(*c, ray, candidate, maxDistance) && (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  }
  return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> found;
  for (Collider* c : Registry()) {
    if (!Passes(*c, layerMask, triggers)) continue;
    // A centre inside the shape gives distance 0, so the test holds even for radius 0, which
    // OverlapPoint relies on.
    if ((c->ClosestPoint(center) - center).sqrMagnitude() <= radius * radius) found.push_back(c);
  }
  return found;
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
  return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace engine
