/*
 * Reads the ambient life of the boards from JSON into plain data and later builds scene objects
 * from that data. LoadShipped finds the file and passes it to Parse; AddTo can then fill a world
 * from the result, which it leaves unchanged. Animals become templates shared by the spawners, so
 * no spawner names its own. The camera wobble is separate from both and goes on the main camera,
 * not under the world.
 */
#include "worldmap/scene/AmbientSet.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "worldmap/scene/HelicopterCameraShake.h"
#include "worldmap/scene/RandomAnimalSpawner.h"

namespace {
engine::Template AmbientAnimalTemplate(const AmbientSet::Animal& animal) {
  // The animal is captured by value because the builder can run after the AmbientSet it came from
  // is gone.
  return engine::Template("AmbientAnimal_" + animal.name, [animal](engine::GameObject& root) {
    auto& body = engine::GameObject::Create("Body", &root.transform());
    // Lying flat on the board plane like the ground, so the animal's heading turns the picture.
    body.transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    body.transform().SetLocalScale({animal.size, animal.size, 1});
    auto& renderer = body.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(animal.sprite));
    renderer.sortingOrder = AmbientSet::AnimalSortingOrder;
  });
}
}  // namespace

AmbientSet AmbientSet::Parse(const engine::Json& content) {
  AmbientSet set;
  if (!content.is_object()) {
    engine::Log::Error("[AmbientSet] The ambient set is not an object: the boards have no ambient life.");
    return set;
  }
  if (const engine::Json* animals = engine::json::Find(content, "animals"); animals && animals->is_array()) {
    for (const engine::Json& item : *animals) {
      Animal animal;
      if (item.is_object()) {
        engine::json::ReadText(item, "name", animal.name);
        engine::json::ReadText(item, "sprite", animal.sprite);
        engine::json::ReadNumber(item, "size", animal.size);
      }
      // An item that is no object leaves both texts empty, so this check turns it away too.
      if (animal.name.empty() || animal.sprite.empty()) {
        engine::Log::Error("[AmbientSet] Animal " + std::to_string(set.animals.size()) +
                           " has no name or sprite and is left out.");
        continue;
      }
      set.animals.push_back(std::move(animal));
    }
  }
  if (const engine::Json* spawners = engine::json::Find(content, "spawners");
      spawners && spawners->is_array()) {
    for (const engine::Json& item : *spawners) {
      if (!item.is_object()) continue;
      Spawner spawner;
      engine::json::ReadVector2(item, "position", spawner.position);
      // The count is read through a float that starts at the default of 3, and the cast drops any
      // fraction, so 4.7 gives 4 animals.
      float max = static_cast<float>(spawner.maxConcurrentAnimals);
      engine::json::ReadNumber(item, "maxConcurrentAnimals", max);
      spawner.maxConcurrentAnimals = static_cast<int>(max);
      engine::json::ReadNumber(item, "spawnRadius", spawner.spawnRadius);
      engine::json::ReadNumber(item, "minTimeOnGround", spawner.minTimeOnGround);
      engine::json::ReadNumber(item, "maxTimeOnGround", spawner.maxTimeOnGround);
      engine::json::ReadNumber(item, "minSpeed", spawner.minSpeed);
      engine::json::ReadNumber(item, "maxSpeed", spawner.maxSpeed);
      set.spawners.push_back(spawner);
    }
  }
  // The presence of a camera object is what switches the wobble on, even when the object is empty.
  if (const engine::Json* camera = engine::json::Find(content, "camera"); camera && camera->is_object()) {
    set.camera.enabled = true;
    engine::json::ReadNumber(*camera, "intensity", set.camera.intensity);
    if (const engine::Json* size = engine::json::Find(*camera, "orthoSizeShake"); size && size->is_boolean())
      set.camera.orthoSizeShake = size->get<bool>();
  }
  return set;
}

AmbientSet AmbientSet::LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return Parse(engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true}));
  } catch (const std::exception& error) {
    engine::Log::Error("[AmbientSet] Can't read " + path + ": " + error.what());
    return {};
  }
}

// The spawners get the full template list each, and they are created even when that list is empty.
// The camera comes last, so the early returns below skip nothing but the wobble.
void AmbientSet::AddTo(engine::GameObject& world) const {
  std::vector<engine::Template> templates;
  templates.reserve(animals.size());
  for (const Animal& animal : animals) templates.push_back(AmbientAnimalTemplate(animal));
  for (std::size_t i = 0; i < spawners.size(); ++i) {
    const Spawner& s = spawners[i];
    auto& object = engine::GameObject::Create("AnimalSpawner" + std::to_string(i), &world.transform());
    // The second number of a place is depth, not height: (2, 5) stands at x 2, y 0, z 5 relative
    // to the world object.
    object.transform().SetLocalPosition({s.position.x, 0, s.position.y});
    auto& spawner = object.AddComponent<RandomAnimalSpawner>();
    spawner.animalPrefabs = templates;
    spawner.maxConcurrentAnimals = s.maxConcurrentAnimals;
    spawner.spawnRadius = s.spawnRadius;
    spawner.minTimeOnGround = s.minTimeOnGround;
    spawner.maxTimeOnGround = s.maxTimeOnGround;
    spawner.minSpeed = s.minSpeed;
    spawner.maxSpeed = s.maxSpeed;
  }
  if (!camera.enabled) return;
  engine::Camera* main = engine::Camera::main();
  // A wobble already on the camera keeps its own settings, so adding a second world does not
  // change the intensity.
  if (!main || main->gameObject().GetComponent<HelicopterCameraShake>()) return;
  auto& wobble = main->gameObject().AddComponent<HelicopterCameraShake>();
  wobble.SetShakeIntensity(camera.intensity);
  wobble._orthoSizeShakeEnabled = camera.orthoSizeShake;
}
