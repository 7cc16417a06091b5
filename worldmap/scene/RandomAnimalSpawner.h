#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "worldmap/scene/AnimalInstance.h"

// Keeps up to `maxConcurrentAnimals` animals about the spawner: each appears at a random spot within
// `spawnRadius`, idles and walks to random spots in turn for a random time on the ground, then disappears,
// and the spawner's routine brings others. Each template's objects, as many as can be about at once, are
// made when the spawner starts and kept, switched off, between spawns, so a running scene makes no new
// objects; a spare keeps its object on with its renderers off, since switching a whole object on or off is
// costly.
class RandomAnimalSpawner : public engine::Component {
 public:
  static constexpr int SpawnPositionAttempts = 30;
  static constexpr const char* ContainerName = "Animals Container";

  std::vector<engine::Template> animalPrefabs;
  int maxConcurrentAnimals = 3;
  float spawnRadius = 3;
  float minSpawnDelay = 0.5f;
  float maxSpawnDelay = 2;
  float minDistanceBetweenAnimals = 0.3f;
  float minTimeOnGround = 10;
  float maxTimeOnGround = 20;
  float minIdleTime = 2;
  float maxIdleTime = 5;
  float minWalkTime = 3;
  float maxWalkTime = 8;
  std::string appearTrigger = "Appear";
  std::string disappearTrigger = "Disappear";
  std::string walkTrigger = "Walk";
  std::string speedParameter = "Speed";
  float appearAnimationDuration = 1;
  float disappearAnimationDuration = 2;
  float minSpeed = 0.5f;
  float maxSpeed = 2;
  float rotationSpeed = 2;
  float reachDistance = 0.1f;
  bool enableShadowControl = true;
  bool showSpawnArea = true;
  engine::Color gizmoColor{0, 1, 0, 0.3f};
  bool autoRespawn = true;

  std::vector<AnimalInstance> animals;
  engine::Ref<engine::Transform> animalsContainer;

  void StartSpawning();
  void StopSpawning();
  void RemoveAllAnimals();
  void SetAutoRespawn(bool enable);
  int GetActiveAnimalCount() const;
  void ForceAnimalDisappear(int index);
  void ToggleShadowControl(bool enable) { enableShadowControl = enable; }
  bool IsSpawning() const { return routineRunning_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MakeContainer();
  void RunRoutine(float dt);
  void SpawnAnimal();
  AnimalInstance MakeAnimal(int index);
  engine::Vector3 RandomSpawnPosition(const AnimalInstance* excluded) const;
  void ChangeState(AnimalInstance& animal, AnimalState next);
  void Walk(AnimalInstance& animal, float dt);
  void SetShadows(AnimalInstance& animal, bool on) const;
  void Release(AnimalInstance& animal);
  static void Show(AnimalInstance& animal, bool shown);

  // The spawn routine as a clock in the frame: a wait, then either a check or the next spawn of a batch.
  bool routineRunning_ = false;
  float routineWait_ = 0;
  int batchLeft_ = 0;
  // Switched-off objects of each template, ready for its next spawn.
  std::vector<std::vector<AnimalInstance>> spare_;
  int appearHash_ = 0, disappearHash_ = 0, walkHash_ = 0, speedHash_ = 0;
};
