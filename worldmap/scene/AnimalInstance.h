#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "worldmap/scene/AnimalState.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// One animal of a spawner: its object with the state machine and mesh found in its children, and the
// clocks of its life on the ground.
struct AnimalInstance {
  engine::Ref<engine::GameObject> instance;
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  AnimalState state = AnimalState::WaitingToSpawn;
  float currentSpeed = 0;
  float timeInCurrentState = 0;
  float stateDuration = 0;
  engine::Vector3 targetPosition;
  float totalGroundTime = 0;
  float timeOnGround = 0;
  // The template it was made from, whose spare objects it goes back to.
  int templateIndex = 0;
  // What draws it: switched off while it waits in the spares, as its object stays on.
  std::vector<engine::Ref<engine::Renderer>> renderers;

  bool IsActive() const { return state != AnimalState::WaitingToSpawn && state != AnimalState::Inactive; }
};
