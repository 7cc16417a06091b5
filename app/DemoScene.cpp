/*
 * Builds the fixed decoration of the game scene out of plain engine objects: a camera above the
 * board, trees scattered by a seeded generator, a particle fountain and a title. The world XZ
 * plane is the ground and Y is height, so sprites are turned flat to face the camera.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Lying flat on the board plane (world XZ), facing the camera above.
const Quaternion kFlat = Quaternion::Euler(90, 0, 0);

// Scale is uniform, and a higher order draws over a lower one.
GameObject& FlatSprite(const std::string& name, const std::string& sprite, Vector3 at,
                       engine::Transform* parent, float scale = 1, int order = 0) {
  GameObject& go = GameObject::Create(name, parent);
  go.transform().SetPosition(at);
  go.transform().SetRotation(kFlat);
  go.transform().SetLocalScale({scale, scale, scale});
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Sprites::Get(sprite));
  renderer.sortingOrder = order;
  return go;
}

}  // namespace

// The scene argument is not read; the objects are made through GameObject::Create alone.
void BuildDemoContent(engine::Scene) {
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.tag = engine::Camera::kMainCameraTag;
  cameraObject.transform().SetPosition({0, 20, 0});
  cameraObject.transform().SetRotation(kFlat);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 8;
  camera.backgroundColor = {0.16f, 0.22f, 0.18f, 1};

  // Inside the board's ring (the game root places it): a small grove round a fountain.
  GameObject& grove = GameObject::Create("Grove");
  // A fixed seed gives the same grove on every run.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // The shift keeps the upper 24 bits, which a float holds exactly, so the result is at least 0
    // and always below 1. A seed of 2147483648 gives 8388608 / 16777216 = 0.5.
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 60; ++i) {
    // Braces fix the order of evaluation, so X takes the first number, Z the second and the scale
    // below the third; one more draw would move every later tree. A draw of 0.5 lands in the
    // middle, at 0.
    const Vector3 at{-1.4f + 2.8f * next(), -0.1f, -2.4f + 4.8f * next()};
    FlatSprite("tree " + std::to_string(i), "tree", at, &grove.transform(), 0.35f + 0.3f * next(), 1);
  }

  GameObject& fountain = GameObject::Create("Fountain");
  fountain.transform().SetPosition({0, 1, 0});
  // Turns the forward axis upwards, towards the camera.
  fountain.transform().SetRotation(Quaternion::Euler(-90, 0, 0));
  auto& particles = fountain.AddComponent<engine::ParticleSystem>();
  particles.main.startSpeed = 2.5f;
  particles.main.startLifetime = 1.2f;
  particles.main.startSize = 0.12f;
  particles.main.startColor = {0.6f, 0.85f, 1, 1};
  particles.main.spreadAngle = 35;
  particles.emission.rateOverTime = 60;
  particles.sortingOrder = 6;
  // Runs the particles ahead by less than one lifetime, so the fountain is already flowing when
  // first seen.
  particles.Simulate(0.8f);

  GameObject& label = GameObject::Create("Title");
  label.transform().SetPosition({0, 1, 5.4f});
  auto& text = label.AddComponent<engine::WorldText>();
  text.text = "<b>DROMAK</b>";
  text.characterSize = 0.6f;
  text.sortingOrder = 10;
  text.color = {1, 0.95f, 0.7f, 1};
}

}  // namespace app
