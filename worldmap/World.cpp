/*
 * Computes the ground picture's rectangle in the picture's own plane and passes it to the board
 * camera. `Start` does this by itself, and `WorldManager` also calls `SetCameraBounds` right after
 * spawning a world.
 */
#include "worldmap/World.h"

#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/camera/GameCamera.h"

void World::Start() { SetCameraBounds(); }

std::optional<Bounds2D> World::GroundBounds() const {
  if (!map) return std::nullopt;
  const engine::Transform& ground = map->transform();
  Bounds2D rect = Bounds2D::FromBounds(map->localBounds());
  const engine::Vector3 scale = ground.localScale();
  rect.Min = {rect.Min.x * scale.x, rect.Min.y * scale.y};
  rect.Max = {rect.Max.x * scale.x, rect.Max.y * scale.y};
  // Undoing the quarter turn maps world Z onto the picture's Y: a ground at (3, -0.05, 4) gives a
  // shift of x=3, y=4. A scaled box from (-10, -8) to (10, 8) thus becomes (-7, -4) to (13, 12).
  const engine::Vector3 shift = engine::Quaternion::Inverse(ground.localRotation()) * ground.position();
  rect.Min = {rect.Min.x + shift.x, rect.Min.y + shift.y};
  rect.Max = {rect.Max.x + shift.x, rect.Max.y + shift.y};
  return rect;
}

void World::SetCameraBounds() {
  const std::optional<Bounds2D> bounds = GroundBounds();
  if (!bounds) {
    engine::Log::Warning("[World] " + gameObject().name() + " has no ground picture: the camera keeps its bounds.");
    return;
  }
  if (GameCamera* camera = GameCamera::Inst.get()) camera->SetGroundBounds(*bounds);
}
