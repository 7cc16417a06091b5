/*
 * Tests the helpers around a character model: layer switching, dimming and ghosting, bone
 * remapping, socket wiring, the keyboard-driven animation previews and the shipped placeholder
 * model. The tests boot a fresh harness, build a small object tree, call the component and read
 * the result back from renderers, transforms or animators. The two preview tests share a fixture
 * that scripts key presses and runs a frame for each. Layer names, input and the data path are
 * process-wide, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/model/AnimationAction_Play.h"
#include "characters/model/CharacterLayerController.h"
#include "characters/model/CharacterModelContent.h"
#include "characters/model/CharacterVisualState.h"
#include "characters/model/DromakBehaviour.h"
#include "characters/model/DromakBodypartRenderer.h"
#include "characters/model/DualAnimationTriggerCapture.h"
#include "characters/model/SocketsToBones.h"
#include "core/Pool.h"
#include "engine/Enum.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace character_model_utilities_tests {

engine::GameObject& Child(const char* name, engine::GameObject& parent) {
  return engine::GameObject::Create(name, &parent.transform());
}

TEST(CharacterLayerControllerTest, TheOverlayReachesInactiveChildrenAndTheOwnLayerComesBackForAll) {
  testing_support::Harness h;
  h.Boot();
  // The controller is given no layer number, so the overlay layer has to be found by this name; 8
  // is what the checks below expect.
  engine::LayerMask::SetLayerName(8, "TopCharacter");
  engine::GameObject& root = engine::GameObject::Create("Fighter");
  root.SetLayer(3);
  engine::GameObject& body = Child("Body", root);
  engine::GameObject& hidden = Child("Hidden", body);
  hidden.SetActive(false);
  // The child starts on a layer of its own, yet 3 is expected after MoveToDefault: the root's
  // layer is handed to the whole tree and the 6 is not restored.
  hidden.SetLayer(6);
  auto& layers = root.AddComponent<CharacterLayerController>();
  layers.SetOverlayState(true);
  for (const engine::GameObject* go : {&root, &body, &hidden}) EXPECT_EQ(go->layer(), 8) << go->name();
  layers.MoveToDefault();
  for (const engine::GameObject* go : {&root, &body, &hidden}) EXPECT_EQ(go->layer(), 3) << go->name();
  engine::LayerMask::ResetNames();
}

TEST(CharacterVisualStateTest, DimmingTintsTheBlocksOnlyAndUndimmingLeavesWhite) {
  testing_support::Harness h;
  h.Boot();
  engine::GameObject& root = engine::GameObject::Create("Fighter");
  auto shared = engine::Material::Create();
  auto& torso = Child("Torso", root).AddComponent<engine::MeshRenderer>();
  // Dimming must work through property blocks alone, since both renderers share one material and a
  // change to it would tint each object that uses it.
  auto& head = Child("Head", root).AddComponent<engine::MeshRenderer>();
  torso.SetSharedMaterial(shared);
  head.SetSharedMaterial(shared);
  engine::MaterialPropertyBlock preset;
  // A value already in the block shows whether dimming merges its color in or replaces the block;
  // _Glow must still read 2 after both calls.
  preset.SetFloat("_Glow", 2);
  head.SetPropertyBlock(preset);
  auto& look = root.AddComponent<CharacterVisualState>();

  look.SetDimmed(true);
  for (const engine::MeshRenderer* r : {&torso, &head}) {
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), (engine::Color{0.3f, 0.3f, 0.3f, 1}));
  }
  look.SetDimmed(false);
  for (const engine::MeshRenderer* r : {&torso, &head}) {
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), engine::Color::white());
    EXPECT_EQ(r->sharedMaterial(), shared) << "the material stays shared";
  }
  engine::MaterialPropertyBlock headBlock;
  head.GetPropertyBlock(headBlock);
  EXPECT_EQ(headBlock.GetFloat("_Glow"), 2.0f) << "the block is not cleared";

  look.ghostMaterial = engine::Material::Create();
  // Dragging swaps the material reference itself, so the component has to remember the old one to
  // put it back.
  look.SetDragging(true);
  EXPECT_EQ(torso.sharedMaterial(), look.ghostMaterial);
  look.SetDragging(false);
  EXPECT_EQ(torso.sharedMaterial(), shared) << "the own material comes back";
  EXPECT_EQ(head.sharedMaterial(), shared);
}

TEST(DromakBodypartRendererTest, AnotherMeshTakesThisPartsBonesByNameInactiveOnesIncluded) {
  testing_support::Harness h;
  h.Boot();
  engine::GameObject& part = engine::GameObject::Create("Torso");
  part.AddComponent<engine::SkinnedMeshRenderer>();
  auto& body = part.AddComponent<DromakBodypartRenderer>();
  engine::GameObject& spine = Child("Spine", part);
  // Arm sits below Spine here but directly below the root in the source, so only the name can
  // match the two.
  engine::GameObject& arm = Child("Arm", spine);
  arm.SetActive(false);

  engine::GameObject& other = engine::GameObject::Create("NewTorso");
  auto& source = other.AddComponent<engine::SkinnedMeshRenderer>();
  source.sharedMesh = std::make_shared<engine::Mesh>();
  // The order Arm, Tail, Spine must carry over, because skin weights address bones by index. Tail
  // has no match and keeps an empty slot; dropping it would move Spine from index 2 to 1.
  for (const char* name : {"Arm", "Tail", "Spine"}) source.bones.emplace_back(&Child(name, other).transform());
  auto material = engine::Material::Create();
  body.SetMeshAndMaterial(source, material);

  ASSERT_TRUE(body.meshRenderer());
  EXPECT_EQ(body.meshRenderer()->sharedMesh, source.sharedMesh);
  ASSERT_EQ(body.meshRenderer()->bones.size(), 3u);
  EXPECT_EQ(body.meshRenderer()->bones[0].get(), &arm.transform());
  EXPECT_FALSE(body.meshRenderer()->bones[1]) << "no bone of that name";
  EXPECT_EQ(body.meshRenderer()->bones[2].get(), &spine.transform());
  EXPECT_NE(body.meshRenderer()->sharedMaterial(), nullptr);
}

TEST(SocketsToBonesTest, WiringFindsBonesAndSocketsAttachesThemAndFillsTheModelsAnchors) {
  testing_support::Harness h;
  h.Boot();
  engine::GameObject& root = engine::GameObject::Create("Model");
  auto& model = root.AddComponent<DromakBehaviour>();
  auto& wiring = root.AddComponent<SocketsToBones>();
  for (const char* name : {"ROOT", "Info", "IK_left_foot", "IK_right_foot"}) Child(name, root);
  engine::GameObject& hand = Child("hand_r", root);
  hand.transform().SetPosition({1, 1, 0});
  engine::GameObject& socket = engine::GameObject::Create("socket_hand_r");
  // Position, scale and rotation all start away from their defaults, so the checks can tell that
  // attaching resets the first two and keeps the rotation.
  socket.transform().SetPosition({5, 5, 5});
  socket.transform().SetLocalScale({2, 2, 2});
  socket.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  wiring.rightHandBoneName = "hand_r";
  wiring.rightHandSocketName = "socket_hand_r";
  // A name that matches nothing leaves the reference empty, and the later steps must pass over it,
  // so the model's leftHand stays empty too.
  wiring.leftHandSocketName = "nothing_named_so";

  // The order matters: FindAll resolves names to objects, MoveSocketsToBones parents the sockets
  // found, and AssignSocketsInDromak hands them to the model.
  wiring.FindAll();
  EXPECT_EQ(wiring.dromakScript.get(), &model);
  EXPECT_EQ(wiring.rightHandBone.get(), &hand);
  EXPECT_FALSE(wiring.leftHandSocket);
  wiring.MoveSocketsToBones();
  EXPECT_EQ(socket.transform().parent(), &hand.transform());
  EXPECT_EQ(socket.transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(socket.transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_NEAR(socket.transform().eulerAngles().y, 90.0f, 0.01f) << "the rotation stays";
  wiring.AssignSocketsInDromak();
  EXPECT_EQ(model.rightHand.get(), &socket.transform());
  EXPECT_FALSE(model.leftHand);
  EXPECT_EQ(model.rootBone->gameObject().name(), "ROOT");
  EXPECT_EQ(model.infoTransform->gameObject().name(), "Info");
  EXPECT_EQ(model.leftFootIK->gameObject().name(), "IK_left_foot");
  EXPECT_EQ(model.rightFootIK->gameObject().name(), "IK_right_foot");
}

// Two animators with the preview's parameters, and a key pressed on a frame.
struct Preview {
  Preview() {
    engine::Input::Reset();
    h.Boot();
    auto controller = std::make_shared<engine::AnimatorController>();
    using Type = engine::AnimatorControllerParameterType;
    for (const char* trigger : {"LockCage", "UnlockCage", "LockCharacter", "UnlockCharacter", "activate_capture_state",
                                "action_trigger"})
      controller->parameters.push_back({trigger, Type::Trigger});
    for (const char* integer : {"action_id", "action_index", "idle_index"}) controller->parameters.push_back({integer, Type::Int});
    // Looping over the addresses of the two members lets one body fill both; the animators share
    // the controller but keep their own parameter values.
    for (engine::Animator** a : {&cage, &character}) {
      *a = &engine::GameObject::Create("Animated").AddComponent<engine::Animator>();
      (*a)->SetController(controller);
    }
  }
  ~Preview() { engine::Input::Reset(); }
  void Press(engine::KeyCode key) {
    // The press is scripted first and the frame run after it, so components see the key as pressed
    // in that frame's update.
    engine::InputScript(0).KeyPress(key);
    h.RunFrames(1);
  }
  testing_support::Harness h;
  engine::Animator* cage = nullptr;
  engine::Animator* character = nullptr;
};

TEST(DualAnimationTriggerCaptureTest, TheDefaultsLockTheCageAndCharacterOnSpaceAndStartInTheCapturePose) {
  Preview p;
  auto& capture = engine::GameObject::Create("Preview").AddComponent<DualAnimationTriggerCapture>();
  capture.Animator1 = p.cage;
  capture.Animator2 = p.character;
  // The first frame gives the component its start-up, which puts only animator 2 into the capture
  // state.
  p.h.RunFrames(1);
  EXPECT_TRUE(p.character->IsTriggerSet("activate_capture_state"));
  EXPECT_FALSE(p.cage->IsTriggerSet("activate_capture_state"));
  EXPECT_EQ(p.cage->GetInteger("idle_index"), 0) << "animator 1 applies no integer";

  p.Press(engine::KeyCode::Alpha1);
  EXPECT_EQ(p.cage->GetInteger("action_id"), 0) << "slot 3 has no triggers";
  // Space locks: each animator gets its own trigger and both get action_id 15. Tab then unlocks
  // with 16.
  p.Press(engine::KeyCode::Space);
  EXPECT_TRUE(p.cage->IsTriggerSet("LockCage"));
  EXPECT_TRUE(p.character->IsTriggerSet("LockCharacter"));
  EXPECT_EQ(p.cage->GetInteger("action_id"), 15);
  EXPECT_EQ(p.character->GetInteger("action_id"), 15);
  p.Press(engine::KeyCode::Tab);
  EXPECT_TRUE(p.cage->IsTriggerSet("UnlockCage"));
  EXPECT_EQ(p.character->GetInteger("action_id"), 16);
}

TEST(AnimationActionPlayTest, AKeyDrivesBothAnimatorsAndNothingWithOneMissing) {
  Preview p;
  auto& play = engine::GameObject::Create("Preview").AddComponent<AnimationAction_Play>();
  // Only one animator is set, so the key must do nothing at all; driving the cage alone would let
  // the pair drift apart.
  play.animator1 = p.cage;
  p.Press(engine::KeyCode::Tab);
  EXPECT_FALSE(p.cage->IsTriggerSet("action_trigger"));
  EXPECT_EQ(p.cage->GetInteger("action_index"), 0);
  play.animator2 = p.character;
  p.Press(engine::KeyCode::Alpha2);
  for (const engine::Animator* a : {p.cage, p.character}) {
    EXPECT_TRUE(a->IsTriggerSet("action_trigger"));
    EXPECT_EQ(a->GetInteger("action_index"), 3);
  }
}

TEST(CharacterModelContentTest, ThePlaceholderModelIsWiredAndItsEffectsJoinThePool) {
  testing_support::Harness h;
  h.Boot();
  const std::string previousAppData = engine::Application::AppDataPath();
  // CharacterModelContent is built while the path points at the shipped data, and the old path
  // returns right after, so later code sees the usual one.
  engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
  auto pool = std::make_shared<Pool>();
  CharacterModelContent content{engine::di::Optional<Pool>(pool)};
  engine::Application::Testing::SetAppDataPath(previousAppData);
  // Init comes after the content is built, so the effects the content gave the pool are there when
  // it sets up.
  pool->Init();
  engine::GameObject& placeholder =
      engine::Instantiate(engine::Templates::Get(CharacterModelContent::PlaceholderModelKey));
  auto* model = placeholder.GetComponent<DromakBehaviour>();
  ASSERT_TRUE(model);
  model->Init();
  EXPECT_EQ(model->bodypartRenderers.size(), 3u);
  EXPECT_TRUE(model->animator && model->animator->runtimeAnimatorController());
  EXPECT_EQ(model->fightAnimatorRef.RuntimeKey, "dromak_fight_animator");
  // Four limbs on two sides give eight lookups. A position of exactly zero counts as an anchor
  // that was not wired, so the placeholder's anchors have to sit away from the origin.
  for (const HitLimb limb : {HitLimb::Hand, HitLimb::Elbow, HitLimb::Knee, HitLimb::Foot})
    for (const int side : {0, 1})
      EXPECT_NE(model->GetEffectPosition(limb, side), (engine::Vector3{})) << engine::Enum::ToString(limb) << side;
  for (const char* subtype : {"punch_0", "crit_0", "superpunch_0"})
    EXPECT_TRUE(Pool::Get<MPoolObject>(subtype)) << subtype;
}

}  // namespace character_model_utilities_tests
