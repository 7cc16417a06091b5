#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "worldmap/World.h"
#include "worldmap/WorldManager.h"
#include "worldmap/scene/HelicopterCameraShake.h"
#include "worldmap/scene/RandomAnimalSpawner.h"

namespace ambient_animals_in_game_test {

using AmbientAnimalsInGameTest = BootedGameRuns;

// The booted board carries the shipped ambient set: animals come, stay a while and go, others take their
// place, never more than the spawner keeps at once, and the board camera wobbles about where its rig puts it.
TEST_F(AmbientAnimalsInGameTest, AnimalsComeAndGoOnTheBoardAndTheCameraWobbles) {
  auto h = Boot(start);
  WorldManager* manager = WorldManager::inst.get();
  ASSERT_TRUE(manager && manager->spawnedWorlds.size() == 1u);
  RandomAnimalSpawner* spawner = manager->spawnedWorlds[0]->GetComponentInChildren<RandomAnimalSpawner>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_EQ(spawner->animalPrefabs.size(), 2u);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* wobble = camera->gameObject().GetComponent<HelicopterCameraShake>();
  ASSERT_NE(wobble, nullptr);

  int most = 0;
  int departures = 0;
  int arrivalsAfterADeparture = 0;
  int previous = spawner->GetActiveAnimalCount();
  std::vector<int> perSecond;
  float farthest = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    h->RunFrames(1);
    const int count = spawner->GetActiveAnimalCount();
    most = std::max(most, count);
    if (count < previous) ++departures;
    if (count > previous && departures > 0) ++arrivalsAfterADeparture;
    previous = count;
    if (frame % 60 == 59) perSecond.push_back(count);
    farthest = std::max(farthest, wobble->positionOffset().magnitude());
  }
  EXPECT_EQ(most, spawner->maxConcurrentAnimals);
  EXPECT_GT(departures, 0);
  EXPECT_GT(arrivalsAfterADeparture, 0);
  // Past the first batch, the board always shows some.
  EXPECT_TRUE(std::all_of(perSecond.begin() + 5, perSecond.end(), [](int n) { return n >= 1; }));
  for (const AnimalInstance& animal : spawner->animals) {
    ASSERT_TRUE(animal.instance);
    const auto* body = animal.instance->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_TRUE(body && body->sprite());
    EXPECT_FALSE(body->sprite()->isPlaceholder);
  }
  EXPECT_GT(farthest, 0.01f);
  EXPECT_LT(farthest, 0.3f);
  Quit(*h);
}

}  // namespace ambient_animals_in_game_test
