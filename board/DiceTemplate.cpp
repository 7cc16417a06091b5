/*
 * Builds the dice object in code: a mesh with texture coordinates for a six-cell strip, the throw
 * and removal clips, the animator controller and the scene objects. The clips reach the dice by
 * path and the controller is driven by DiceSimulator's parameter names, so object names, paths and
 * parameters have to agree. Build ties these parts together and hands the references to the
 * simulator.
 */
#include "board/DiceTemplate.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "board/DiceSimulator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Half of a die's edge, and so also the height of its centre when it lies on the ground.
constexpr float kHalf = 0.16f;
// The width of one of the strip's six cells in texture coordinates.
constexpr float kCell = 1.0f / 6.0f;
// Where each die comes to rest inside the dice root.
constexpr float kRestX[2] = {-0.22f, 0.22f};
constexpr float kRestZ[2] = {0.06f, -0.06f};
// Paths from the animator's object down to each die. They must match the names given in Build, or
// the clips would move nothing.
const char* const kDiePaths[2] = {"Container/DiceRoot/Die_1", "Container/DiceRoot/Die_2"};

// A cube whose top face spans u in [-1/6, 0]: shifted by v / 6 it covers the strip's cell v - 1, which
// shows value v. The sides sample the rim of the same cell.
std::shared_ptr<engine::Mesh> DieMesh() {
  auto mesh = engine::Mesh::Create("Die");
  const float h = kHalf;
  // Corners of each face, counter-clockwise seen from outside.
  const engine::Vector3 faces[6][4] = {
      {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}},      // top
      {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}},  // bottom
      {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}},      // front
      {{h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}},  // back
      {{h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}},      // right
      {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}},  // left
  };
  std::vector<std::int32_t> triangles;
  // Each face gets its own four vertices, because the top needs other texture coordinates than the
  // sides it shares corners with. Face 1 starts at vertex 4, and the whole cube has 24 vertices
  // and 36 indices.
  for (int f = 0; f < 6; ++f) {
    const auto base = static_cast<std::int32_t>(mesh->vertices.size());
    for (int k = 0; k < 4; ++k) mesh->vertices.push_back(faces[f][k]);
    if (f == 0) {
      // Listed in the order of the top's corners, so u grows with x and v with z. Value 4 shifts u
      // by 4/6, to the range from 3/6 to 4/6, which is the fourth cell.
      mesh->uv.insert(mesh->uv.end(), {{-kCell, 0}, {-kCell, 1}, {0, 1}, {0, 0}});
    } else {
      // All four corners share this one point just inside the cell, so a side shows a single
      // colour and no part of a face.
      const engine::Vector2 rim{-kCell + 0.004f, 0.02f};
      mesh->uv.insert(mesh->uv.end(), {rim, rim, rim, rim});
    }
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh->SetTriangles(std::move(triangles), 0);
  return mesh;
}

// Throw `variant`: both dice fly in from the direction variant × 60°, hop twice and tumble to rest.
engine::AnimationClipPtr ThrowClip(int variant) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Dice_Throw_" + std::to_string(variant);
  clip->length = 1.5f;
  const float angle = static_cast<float>(variant) * std::numbers::pi_v<float> / 3.0f;
  // The start lies on a circle of radius 1.6 around the root: variant 1 starts near (0.8, 1.39).
  const float fromX = 1.6f * std::cos(angle), fromZ = 1.6f * std::sin(angle);
  for (int die = 0; die < 2; ++die) {
    const float spread = die == 0 ? 0.25f : -0.25f;
    // The two dice start side by side, shifted across the line of flight. For variant 0 die 1
    // starts at (1.6, -0.25) and die 2 at (1.6, 0.25).
    const float x0 = fromX + spread * std::sin(angle), z0 = fromZ - spread * std::cos(angle);
    const float x1 = kRestX[die], z1 = kRestZ[die];
    auto along = [](float from, float to) {
      // The die covers 70% of the way by 0.45 s, arrives at 0.8 s and then holds. In variant 0 the
      // first die's x goes from 1.6 through 0.326 to -0.22.
      return engine::AnimationCurve({{0, from}, {0.45f, from + (to - from) * 0.7f}, {0.8f, to}, {1.5f, to}});
    };
    clip->curves.push_back({kDiePaths[die], engine::ClipProperty::LocalPositionX, along(x0, x1), {}, {}});
    clip->curves.push_back({kDiePaths[die], engine::ClipProperty::LocalPositionZ, along(z0, z1), {}, {}});
    clip->curves.push_back({kDiePaths[die],
                            engine::ClipProperty::LocalPositionY,
                            engine::AnimationCurve({{0, 1.1f},
                                                    {0.3f, kHalf},
                                                    {0.45f, 0.45f},
                                                    {0.6f, kHalf},
                                                    {0.7f, 0.26f},
                                                    {0.8f, kHalf},
                                                    {1.5f, kHalf}}),
                            {},
                            {}});
    // Two full turns, in opposite directions for the two dice. The spin has to end at 0, since the
    // value is painted on the top face and another final angle would hide it.
    const float spin = (die == 0 ? 1.0f : -1.0f) * 720.0f;
    clip->curves.push_back({kDiePaths[die],
                            engine::ClipProperty::LocalEulerZ,
                            engine::AnimationCurve({{0, spin}, {0.8f, 0}, {1.5f, 0}}),
                            {},
                            {}});
  }
  return clip;
}

engine::AnimationClipPtr RemoveClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Dice_Remove";
  clip->length = 0.3f;
  // Shrinks both dice evenly to nothing; DiceSimulator puts the scale back before the next throw.
  for (const char* path : kDiePaths)
    for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY,
                      engine::ClipProperty::LocalScaleZ})
      clip->curves.push_back({path, axis, engine::AnimationCurve::Linear(0, 1, 0.3f, 0), {}, {}});
  return clip;
}

engine::AnimatorControllerPtr Controller() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Dice";
  using Type = engine::AnimatorControllerParameterType;
  controller->parameters = {{DiceSimulator::ThrowTrigger, Type::Trigger},
                            {DiceSimulator::RemoveTrigger, Type::Trigger},
                            {DiceSimulator::VariantParameter, Type::Int},
                            {DiceSimulator::SpeedParameter, Type::Float, 2.0f}};
  engine::AnimatorControllerLayer layer;
  layer.defaultState = "Idle";
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "Idle";
  // The default state plays an empty clip, so no die moves before the first trigger.
  layer.states.push_back({"Idle", idle, 1.0f, {}});
  for (int variant = 0; variant < DiceSimulator::ThrowVariants; ++variant) {
    const std::string state = "Dice_Throw_" + std::to_string(variant);
    layer.states.push_back({state, ThrowClip(variant), 1.0f, DiceSimulator::SpeedParameter});
    engine::AnimatorStateTransition throwing;
    throwing.to = state;
    // The trigger alone would fit all six throws; the variant number leaves just one. For this
    // reason the simulator sets the variant before it fires the trigger.
    throwing.conditions = {{engine::AnimatorConditionMode::If, DiceSimulator::ThrowTrigger},
                           {engine::AnimatorConditionMode::Equals, DiceSimulator::VariantParameter,
                            static_cast<float>(variant)}};
    layer.transitions.push_back(throwing);
  }
  layer.states.push_back({"Dice_Remove", RemoveClip(), 1.0f, {}});
  engine::AnimatorStateTransition removing;
  removing.to = "Dice_Remove";
  removing.conditions = {{engine::AnimatorConditionMode::If, DiceSimulator::RemoveTrigger}};
  layer.transitions.push_back(removing);
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace

namespace DiceTemplate {

DiceSimulator& Build(engine::Transform& parent) {
  auto& root = engine::GameObject::Create("DiceSimulator", &parent);
  // Init is not called here. Until it runs, the simulator holds no materials and ShowValue has
  // nothing to change.
  auto& simulator = root.AddComponent<DiceSimulator>();
  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetController(Controller());
  simulator.animator = &animator;
  auto& container = engine::GameObject::Create("Container", &root.transform());
  auto& diceRoot = engine::GameObject::Create("DiceRoot", &container.transform());
  simulator.container = &container;
  simulator.diceRoot = &diceRoot;
  const auto mesh = DieMesh();
  // Both dice start from one shared material. Each can still show its own value, because the
  // simulator's Init takes a material instance from each renderer.
  auto faces = engine::Material::Create("Unlit/Texture", "DiceFaces");
  if (auto strip = engine::Sprites::Get("dice_faces")) faces->SetMainTexture(strip->texture());
  for (int die = 0; die < 2; ++die) {
    auto& object = engine::GameObject::Create("Die_" + std::to_string(die + 1), &diceRoot.transform());
    // The same resting place that the throw clips end on.
    object.transform().SetLocalPosition({kRestX[die], kHalf, kRestZ[die]});
    object.AddComponent<engine::MeshFilter>().SetMesh(mesh);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(faces);
    renderer.sortingOrder = 5;
    simulator.diceRenderers[static_cast<std::size_t>(die)] = &renderer;
    simulator.dice.push_back(&object.transform());
  }
  return simulator;
}

}  // namespace DiceTemplate
