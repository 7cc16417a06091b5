#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

// The ambient life a board world carries, as the build ships it in "content/board/ambient.json": animal
// spawners standing on the board plane with the animals they draw from, and the wobble of the board camera.
struct AmbientSet {
  struct Animal {
    std::string name;
    std::string sprite;
    float size = 0.5f;
  };
  struct Spawner {
    engine::Vector2 position;  // on the board plane: x and z
    int maxConcurrentAnimals = 3;
    float spawnRadius = 3;
    float minTimeOnGround = 10;
    float maxTimeOnGround = 20;
    float minSpeed = 0.5f;
    float maxSpeed = 2;
  };
  struct Wobble {
    bool enabled = false;
    float intensity = 0.5f;
    bool orthoSizeShake = true;
  };

  std::vector<Animal> animals;
  std::vector<Spawner> spawners;
  Wobble camera;

  static constexpr const char* FileName = "board/ambient.json";
  // Drawn over the ground, under the tiles and the hero.
  static constexpr int AnimalSortingOrder = -5;

  // Entries it cannot read are logged and left out.
  static AmbientSet Parse(const engine::Json& content);
  // Empty, with the error logged, when the file cannot be read.
  static AmbientSet LoadShipped();

  // Puts the spawners under `world` and the wobble on the main camera (once, when it has none yet).
  void AddTo(engine::GameObject& world) const;
};
