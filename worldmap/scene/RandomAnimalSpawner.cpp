/*
 * Runs a population of animals through appearing, idling, walking and disappearing, and tops it up
 * in batches. Start builds a pool of hidden objects per template; SpawnAnimal moves a record from
 * the pool into the live list, and Release moves it back when the animal is done. Update drives
 * everything: it advances the states, sweeps out finished animals and then runs the spawn routine.
 * State switches after the spawn go through ChangeState, which keeps timers, animator parameters
 * and shadows in step.
 */
#include "worldmap/scene/RandomAnimalSpawner.h"

#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The order matters: the pool must exist before the routine runs, since SpawnAnimal indexes spare_
// by template.
void RandomAnimalSpawner::Start() {
  appearHash_ = engine::Animator::StringToHash(appearTrigger);
  disappearHash_ = engine::Animator::StringToHash(disappearTrigger);
  walkHash_ = engine::Animator::StringToHash(walkTrigger);
  speedHash_ = engine::Animator::StringToHash(speedParameter);
  if (animalPrefabs.empty())
    engine::Log::Warning("[RandomAnimalSpawner] " + gameObject().name() +
                         " has no animal templates: none spawns.");
  animals.reserve(static_cast<std::size_t>(std::max(maxConcurrentAnimals, 0)));
  MakeContainer();
  StartSpawning();
}

// Also called by RemoveAllAnimals, so it replaces the container handle and resets the pool lists
// instead of adding to them.
void RandomAnimalSpawner::MakeContainer() {
  engine::GameObject& container = engine::GameObject::Create(ContainerName, &transform());
  container.transform().SetLocalPosition({0, 0, 0});
  animalsContainer = &container.transform();
  // Each template's objects are made now, as many as can be about at once, so the spawns of a running scene
  // only take them from the spares.
  const int perTemplate = std::max(maxConcurrentAnimals, 0);
  spare_.assign(animalPrefabs.size(), {});
  for (std::size_t index = 0; index < animalPrefabs.size(); ++index) {
    auto& list = spare_[index];
    list.reserve(static_cast<std::size_t>(perTemplate));
    // An invalid template keeps its empty list, so positions in spare_ still match those in
    // animalPrefabs.
    if (!animalPrefabs[index].IsValid()) continue;
    for (int i = 0; i < perTemplate; ++i) {
      AnimalInstance animal = MakeAnimal(static_cast<int>(index));
      Show(animal, false);
      list.push_back(std::move(animal));
    }
  }
}

// Expects an index within animalPrefabs and a valid template there; both callers check this first.
AnimalInstance RandomAnimalSpawner::MakeAnimal(int index) {
  engine::GameObject& object =
      engine::Instantiate(animalPrefabs[static_cast<std::size_t>(index)], animalsContainer.get());
  AnimalInstance animal;
  animal.instance = &object;
  animal.transform = &object.transform();
  animal.animator = object.GetComponentInChildren<engine::Animator>(true);
  animal.skinnedMeshRenderer = object.GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true))
    animal.renderers.emplace_back(renderer);
  animal.templateIndex = index;
  return animal;
}

// Does nothing while the routine already runs, so repeated calls do not restart a batch. A zero
// wait makes the first spawn due on the next Update.
void RandomAnimalSpawner::StartSpawning() {
  if (routineRunning_ || !autoRespawn) return;
  routineRunning_ = true;
  routineWait_ = 0;
  batchLeft_ = 0;
}

void RandomAnimalSpawner::StopSpawning() {
  routineRunning_ = false;
  batchLeft_ = 0;
}

void RandomAnimalSpawner::SetAutoRespawn(bool enable) {
  autoRespawn = enable;
  if (enable)
    StartSpawning();
  else
    StopSpawning();
}

int RandomAnimalSpawner::GetActiveAnimalCount() const {
  int count = 0;
  for (const AnimalInstance& animal : animals) count += animal.IsActive() ? 1 : 0;
  return count;
}

// The index is a place in the live list and shifts when earlier animals are removed. The animal
// leaves after its disappear animation has run its time.
void RandomAnimalSpawner::ForceAnimalDisappear(int index) {
  if (index < 0 || index >= static_cast<int>(animals.size())) return;
  ChangeState(animals[static_cast<std::size_t>(index)], AnimalState::Disappearing);
}

// Destroys live animals, spares and the container, then builds a new pool. Spawning stays stopped
// until StartSpawning or SetAutoRespawn(true) is called.
void RandomAnimalSpawner::RemoveAllAnimals() {
  StopSpawning();
  for (AnimalInstance& animal : animals)
    if (animal.instance) engine::Object::Destroy(*animal.instance);
  animals.clear();
  for (auto& list : spare_)
    for (auto& spare : list)
      if (spare.instance) engine::Object::Destroy(*spare.instance);
  if (animalsContainer) engine::Object::Destroy(animalsContainer->gameObject());
  MakeContainer();
}

void RandomAnimalSpawner::OnDestroy() {
  StopSpawning();
}

void RandomAnimalSpawner::Update() {
  const float dt = engine::Time::deltaTime();
  for (std::size_t i = animals.size(); i-- > 0;) {
    AnimalInstance& animal = animals[i];
    // An object destroyed elsewhere is just marked here; the sweep below removes its record.
    if (!animal.instance) {
      animal.state = AnimalState::Inactive;
      continue;
    }
    if (!animal.IsActive()) continue;
    animal.timeInCurrentState += dt;
    // Appearing and disappearing do not count as time on the ground.
    if (animal.state != AnimalState::Appearing && animal.state != AnimalState::Disappearing)
      animal.timeOnGround += dt;
    switch (animal.state) {
      case AnimalState::Appearing:
        if (animal.timeInCurrentState >= appearAnimationDuration) ChangeState(animal, AnimalState::Idle);
        break;
      case AnimalState::Idle:
        if (animal.timeInCurrentState >= animal.stateDuration) ChangeState(animal, AnimalState::Walking);
        break;
      case AnimalState::Walking:
        Walk(animal, dt);
        if (animal.timeInCurrentState >= animal.stateDuration) ChangeState(animal, AnimalState::Idle);
        break;
      case AnimalState::Disappearing:
        if (animal.timeInCurrentState >= disappearAnimationDuration)
          ChangeState(animal, AnimalState::Inactive);
        break;
      default:
        break;
    }
    // Checked after the switch, so used-up ground time overrides an idle or walk that began this
    // very frame.
    if ((animal.state == AnimalState::Idle || animal.state == AnimalState::Walking) &&
        animal.timeOnGround >= animal.totalGroundTime)
      ChangeState(animal, AnimalState::Disappearing);
  }
  // Walking backwards keeps the indices still to be visited valid after an erase. The sweep comes
  // before the routine, so a spare freed this frame can be used again at once.
  for (std::size_t i = animals.size(); i-- > 0;) {
    if (animals[i].state != AnimalState::Inactive) continue;
    Release(animals[i]);
    animals.erase(animals.begin() + static_cast<std::ptrdiff_t>(i));
  }
  RunRoutine(dt);
}

// Spawns at most one animal per call. A new batch is sized when the previous one is used up: with
// a maximum of 5 and 2 active, it holds 3 spawns. Animals that leave meanwhile are made up for in
// the next batch.
void RandomAnimalSpawner::RunRoutine(float dt) {
  if (!routineRunning_) return;
  routineWait_ -= dt;
  if (routineWait_ > 0) return;
  if (batchLeft_ == 0) {
    if (!autoRespawn) {
      routineRunning_ = false;
      return;
    }
    const int count = GetActiveAnimalCount();
    if (count >= maxConcurrentAnimals || animalPrefabs.empty()) {
      routineWait_ = 1;
      return;
    }
    batchLeft_ = maxConcurrentAnimals - count;
  }
  SpawnAnimal();
  --batchLeft_;
  // Random delays separate the spawns of a batch; after the last one the count is taken again a
  // second later.
  routineWait_ = batchLeft_ > 0 ? engine::Random::Range(minSpawnDelay, maxSpawnDelay) : 1.0f;
}

void RandomAnimalSpawner::SpawnAnimal() {
  if (!animalsContainer) return;
  const int index = engine::Random::Range(0, static_cast<int>(animalPrefabs.size()));
  const engine::Template& tmpl = animalPrefabs[static_cast<std::size_t>(index)];
  if (!tmpl.IsValid()) {
    engine::Log::Error("[RandomAnimalSpawner] " + gameObject().name() + " has an empty animal template.");
    return;
  }
  AnimalInstance animal;
  auto& spare = spare_[static_cast<std::size_t>(index)];
  // Drops records whose object is gone until a usable one turns up or the list is empty.
  while (!spare.empty() && !animal.instance) {
    animal = std::move(spare.back());
    spare.pop_back();
  }
  // Spares destroyed from outside are made again.
  if (!animal.instance) animal = MakeAnimal(index);
  // Hidden until it has been moved, so it is not seen at its previous place.
  Show(animal, false);
  animal.templateIndex = index;
  animal.state = AnimalState::WaitingToSpawn;
  if (enableShadowControl) SetShadows(animal, false);
  // Stored before it is placed, because RandomSpawnPosition leaves an animal out by its address in
  // this list.
  animals.push_back(std::move(animal));
  AnimalInstance& added = animals.back();
  added.transform->SetPosition(RandomSpawnPosition(&added));
  added.transform->SetRotation(engine::Quaternion::Euler(0, engine::Random::Range(0.0f, 360.0f), 0));
  Show(added, true);
  added.state = AnimalState::Appearing;
  if (added.animator) {
    added.animator->SetTrigger(appearHash_);
    added.animator->SetFloat(speedHash_, 0);
  }
  added.totalGroundTime = engine::Random::Range(minTimeOnGround, maxTimeOnGround);
  added.timeOnGround = 0;
  added.timeInCurrentState = 0;
}

// Draws points in a disc around the spawner, at the spawner's height, until one keeps the minimum
// distance from the other active animals. It also supplies walking targets.
engine::Vector3 RandomAnimalSpawner::RandomSpawnPosition(const AnimalInstance* excluded) const {
  const engine::Vector3 centre = transform().position();
  engine::Vector3 candidate = centre;
  for (int attempt = 1; attempt <= SpawnPositionAttempts; ++attempt) {
    const engine::Vector2 disc = engine::Random::insideUnitCircle() * spawnRadius;
    candidate = {centre.x + disc.x, centre.y, centre.z + disc.y};
    // The last draw is taken without the distance test, so a crowded area still yields a place,
    // with a warning.
    if (attempt == SpawnPositionAttempts) break;
    bool clear = true;
    for (const AnimalInstance& other : animals) {
      if (&other == excluded || !other.IsActive() || !other.transform) continue;
      if ((other.transform->position() - candidate).magnitude() < minDistanceBetweenAnimals) {
        clear = false;
        break;
      }
    }
    if (clear) return candidate;
  }
  engine::Log::Warning("Could not find valid spawn position after 30 attempts.");
  return candidate;
}

// Leaves the old state first, then enters the new one. Resetting the time here is what lets Update
// measure each state from zero.
void RandomAnimalSpawner::ChangeState(AnimalInstance& animal, AnimalState next) {
  const AnimalState old = animal.state;
  engine::Animator* animator = animal.animator.get();
  if (old == AnimalState::Walking && animator) animator->SetFloat(speedHash_, 0);
  if (enableShadowControl) {
    // Shadows come on just at the step from appearing to idle, so an animal sent away while still
    // appearing never casts one.
    if (old == AnimalState::Appearing && next == AnimalState::Idle) SetShadows(animal, true);
    if (next == AnimalState::Disappearing || next == AnimalState::Inactive) SetShadows(animal, false);
  }
  animal.timeInCurrentState = 0;
  animal.state = next;
  switch (next) {
    case AnimalState::Idle:
      if (animator) {
        // Clears a walk trigger that has not been used yet, so it cannot start a walk during the
        // idle.
        animator->ResetTrigger(walkHash_);
        animator->SetFloat(speedHash_, 0);
      }
      animal.stateDuration = engine::Random::Range(minIdleTime, maxIdleTime);
      break;
    case AnimalState::Walking:
      animal.currentSpeed = engine::Random::Range(minSpeed, maxSpeed);
      if (animator) {
        animator->SetTrigger(walkHash_);
        animator->SetFloat(speedHash_, animal.currentSpeed);
      }
      animal.targetPosition = RandomSpawnPosition(&animal);
      animal.stateDuration = engine::Random::Range(minWalkTime, maxWalkTime);
      break;
    case AnimalState::Disappearing:
      if (animator) {
        animator->ResetTrigger(walkHash_);
        animator->SetFloat(speedHash_, 0);
        animator->SetTrigger(disappearHash_);
      }
      break;
    case AnimalState::Inactive:
      Show(animal, false);
      break;
    default:
      break;
  }
}

void RandomAnimalSpawner::Walk(AnimalInstance& animal, float dt) {
  if (!animal.transform) return;
  engine::Transform& t = *animal.transform;
  engine::Vector3 toTarget = animal.targetPosition - t.position();
  // Height is ignored, both for the distance left and for the heading, so the animal stays level
  // while turning.
  toTarget.y = 0;
  if (toTarget.magnitude() > reachDistance) {
    const engine::Quaternion heading = engine::Quaternion::LookRotation(toTarget.normalized());
    // Turns by a share of the remaining angle: a speed of 5 with a 0.02 s frame covers a tenth of
    // it. The step below follows the animal's own forward direction, so it walks a curve toward
    // the target.
    t.SetRotation(engine::Quaternion::Slerp(t.rotation(), heading, rotationSpeed * dt));
    t.SetPosition(t.position() + t.forward() * (animal.currentSpeed * dt));
  } else {
    // Reaching the target does not end the walk; a new target is picked and the state lasts until
    // its time is up.
    animal.targetPosition = RandomSpawnPosition(&animal);
  }
}

void RandomAnimalSpawner::SetShadows(AnimalInstance& animal, bool on) const {
  if (!animal.skinnedMeshRenderer) return;
  animal.skinnedMeshRenderer->shadowCastingMode =
      on ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
}

// Switches the renderers and leaves the game object active, so a hidden spare stays in the scene
// under the container.
void RandomAnimalSpawner::Show(AnimalInstance& animal, bool shown) {
  for (auto& renderer : animal.renderers)
    if (renderer) renderer->SetEnabled(shown);
}

// Moves the record into its template's spare list, leaving an emptied entry that the caller must
// erase. A record whose object is gone is not kept.
void RandomAnimalSpawner::Release(AnimalInstance& animal) {
  if (!animal.instance) return;
  Show(animal, false);
  if (static_cast<std::size_t>(animal.templateIndex) < spare_.size())
    spare_[static_cast<std::size_t>(animal.templateIndex)].push_back(std::move(animal));
}
