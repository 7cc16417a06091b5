/*
 * Runs scene behaviours under a harness that advances time by hand, then compares the transforms,
 * clips, renderers and log lines they leave behind. Where a behaviour must see its settings before
 * it starts, the object is switched off, given its components and fields, and only then switched
 * on. Timed checks add up the earlier RunFor calls of the same test, so changing one duration
 * shifts each check after it. Log checks quote the message text, so rewording a message breaks
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/view/AnimationBehaviours.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace animation_behaviours_tests {

using Names = std::vector<std::string>;

engine::AnimationClipPtr Clip(const std::string& name) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = 2;
  return clip;
}

// Random clips come at the drawn intervals; a listed name without a clip is warned about once and never drawn
// again, and a fade-out takes every playing clip's weight to nothing before it stops.
TEST(AnimationControlLegacyTest, ANameWithoutAClipIsDroppedAfterOneWarningAndStopFadesTheClipsOut) {
  testing_support::Harness h;
  engine::Random::Seed(7);
  engine::LogCapture log;
  auto& object = engine::GameObject::Create("Dog");
  object.SetActive(false);
  auto& clips = object.AddComponent<engine::Animation>();
  // Looping keeps a started clip from running out, so one is still playing whenever the 20 seconds
  // end.
  clips.wrapMode = engine::WrapMode::Loop;
  clips.AddClip(Clip("Idle"), "Idle");
  clips.AddClip(Clip("Sit"), "Sit");
  auto& control = object.AddComponent<AnimationControl_Legacy>();
  // Kept off so that the hand-written list, with its name that has no clip, is what the behaviour
  // starts from.
  control.autoFillAnimations = false;
  control.animationNames = {"Idle", "Ghost", "Sit"};
  control.intervalMin = control.intervalMax = 0.5f;
  object.SetActive(true);
  h.RunFor(20);
  // A count of exactly one over the whole run shows the name is removed, not merely skipped each
  // time it comes up.
  EXPECT_EQ(log.Count("AnimationControll_Legacy: Animation 'Ghost' not found in Animation component!"), 1u) << log.Dump();
  EXPECT_EQ(control.animationNames, (Names{"Idle", "Sit"}));
  ASSERT_TRUE(clips.IsPlaying("Idle") || clips.IsPlaying("Sit"));

  // Switched off first, so that a new pick cannot start a clip in the middle of the fade.
  control.SetEnabled(false);
  control.StopAnimation(0.5f);
  h.RunFor(0.25);
  for (const auto& state : clips.states())
    if (clips.IsPlaying(state->name())) {
      EXPECT_LT(state->weight, 1);
    }
  // 0.25 + 0.5 = 0.75 seconds after the call, past the end of the 0.5 fade.
  h.RunFor(0.5);
  EXPECT_FALSE(clips.isPlaying());
}

TEST(AnimationControlLegacyTest, SettingsClampAndNothingToPlaySwitchesTheBehaviourOff) {
  testing_support::Harness h;
  engine::LogCapture log;
  auto& object = engine::GameObject::Create("Cat");
  object.AddComponent<engine::Animation>().AddClip(Clip("Idle"), "Idle");
  auto& control = object.AddComponent<AnimationControl_Legacy>();
  h.RunFrames(1);
  EXPECT_TRUE(log.Contains("AnimationControll_Legacy: Filled animation list with 1 animations.")) << log.Dump();
  struct Range {
    float min, max, wantMin, wantMax;
  };
  // A minimum below 0 is raised to 0, and a maximum below the minimum is raised to it, so 0.4 and
  // 0.2 give 0.4 and 0.4. The last row is valid and stays set for the random draw below.
  for (const Range r : {Range{-1, 0.5f, 0, 0.5f}, Range{0.4f, 0.2f, 0.4f, 0.4f}, Range{0.1f, 0.3f, 0.1f, 0.3f}}) {
    control.SetRandomFadeRange(r.min, r.max);
    EXPECT_FLOAT_EQ(control.fadeMin, r.wantMin);
    EXPECT_FLOAT_EQ(control.fadeMax, r.wantMax);
  }
  control.SetRandomFadeDuration(true);
  const float fade = control.GetCurrentFadeDuration();
  EXPECT_GE(fade, 0.1f);
  EXPECT_LE(fade, 0.3f);
  control.SetFadeDuration(-3);
  EXPECT_EQ(control.fadeDuration, 0);
  control.SetPlaybackSpeed(-2);
  EXPECT_EQ(control.playbackSpeed, 0);
  EXPECT_EQ(object.GetComponent<engine::Animation>()->GetState("Idle")->speed, 0);
  // Idle is already in the list from the automatic fill on the first frame.
  control.AddAnimationName("Idle");
  EXPECT_EQ(control.animationNames, (Names{"Idle"})) << "no duplicates";
  control.PlayAnimation("Missing");
  EXPECT_TRUE(log.Contains("AnimationControll_Legacy: Animation 'Missing' not found!"));

  // Two ways to have nothing to play: no Animation component at all, and one without clips, which
  // fills an empty list. Each has its own message.
  auto& bare = engine::GameObject::Create("Bare").AddComponent<AnimationControl_Legacy>();
  auto& silent = engine::GameObject::Create("Silent");
  silent.AddComponent<engine::Animation>();
  auto& empty = silent.AddComponent<AnimationControl_Legacy>();
  h.RunFrames(1);
  EXPECT_TRUE(log.Contains("AnimationControll_Legacy: No Animation component found or assigned!"));
  EXPECT_TRUE(log.Contains("AnimationControll_Legacy: No animation names available! Disabling script."));
  EXPECT_FALSE(bare.enabled());
  EXPECT_FALSE(empty.enabled());
}

// The bob ping-pongs its height between 0 and floatHeight, the pulse goes from the start scale to the end
// scale and back over two units of its timer, and the tilt swings between −tiltAngle and +tiltAngle.
TEST(AnimationTrasformComplexTest, BobPulseAndTiltFollowTheirTimers) {
  testing_support::Harness h;
  // The tolerances below are a little over one step of even motion: 2 × 0.05 = 0.1 of height, 1 ×
  // 0.05 of scale and 60 × 0.05 = 3 degrees of tilt.
  h.SetStep(0.05);
  auto& object = engine::GameObject::Create("Coin");
  object.SetActive(false);
  object.transform().SetPosition({1, 1, 0});
  auto& motion = object.AddComponent<AnimationTrasformComplex>();
  motion.isFloating = true;
  motion.floatHeight = 2;
  motion.floatSpeed = 1;
  motion.isScaling = true;
  motion.endScale = {2, 2, 2};  // a length twice the start's (1, 1, 1)
  motion.scaleLerpSpeed = 1;
  motion.isTilting = true;
  motion.tiltZ = true;
  motion.tiltAngle = 30;
  motion.tiltSpeed = 1;
  object.SetActive(true);
  h.RunFrames(1);  // the first run, then the first step
  // The timers are now near 0.5: height 1 + 2 × 0.5 = 2, scale halfway from 1 to 2, tilt midway
  // between −30 and 30.
  h.RunFor(0.45);
  EXPECT_NEAR(object.transform().position().y, 1 + 2 * 0.5f, 0.11f);
  EXPECT_NEAR(object.transform().localScale().x, 1.5f, 0.06f);
  EXPECT_NEAR(object.transform().eulerAngles().z, 0, 3.1f);
  h.RunFor(0.5);
  EXPECT_NEAR(object.transform().position().y, 3, 0.11f) << "at the top";
  EXPECT_NEAR(object.transform().localScale().x, 2, 0.06f) << "at the end scale";
  h.RunFor(1);
  EXPECT_NEAR(object.transform().position().y, 1, 0.11f) << "back down";
  EXPECT_NEAR(object.transform().localScale().x, 1, 0.06f) << "back to the start scale";
  // Values of a quadratic ease-in and ease-out: 2 × 0.25² = 0.125 and 1 − 2 × 0.25² = 0.875.
  EXPECT_FLOAT_EQ(AnimationTrasformComplex::Ease(0.25f), 0.125f);
  EXPECT_FLOAT_EQ(AnimationTrasformComplex::Ease(0.75f), 0.875f);
}

// The buttons swing out to ∓range and back, endlessly; disabling holds them where they are.
TEST(ControlButtonsAnimationViewTest, TheButtonsSwingApartAndBackAndHoldWhileDisabled) {
  testing_support::Harness h;
  h.SetStep(0.02);
  auto& root = engine::GameObject::CreateUI("Controls");
  root.SetActive(false);
  auto* left = dynamic_cast<engine::RectTransform*>(&engine::GameObject::CreateUI("Left", &root.transform()).transform());
  auto* right = dynamic_cast<engine::RectTransform*>(&engine::GameObject::CreateUI("Right", &root.transform()).transform());
  left->SetAnchoredPosition({-10, 0});
  right->SetAnchoredPosition({10, 0});
  auto& view = root.AddComponent<ControlButtonsAnimationView>();
  view._range = 100;
  view._forwardDuration = 0.5f;
  view._backDuration = 0.5f;
  view._leftButton = left;
  view._rightButton = right;
  root.SetActive(true);
  // The way out ends at 0.5, and 0.55 falls inside the 0.1 pause. The buttons stand at 100, not
  // 110: the range is the target itself, not an offset from the start at 10.
  h.RunFor(0.55);
  EXPECT_NEAR(left->anchoredPosition().x, -100, 1);
  EXPECT_NEAR(right->anchoredPosition().x, 100, 1);
  // Near the end of the way back (out 0.5 s, pause 0.1 s, back 0.5 s).
  h.RunFor(0.52);
  EXPECT_NEAR(left->anchoredPosition().x, -10, 2);
  EXPECT_NEAR(right->anchoredPosition().x, 10, 2);
  // About 1.32 seconds in, the second swing outwards has begun, so the hold is checked away from
  // the start position.
  h.RunFor(0.25);
  view.SetEnabled(false);
  const float held = left->anchoredPosition().x;
  EXPECT_LT(held, -10);
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(left->anchoredPosition().x, held);
}

// Static parts with a material are merged per material, in the order met, under a batch child each, their
// renderers switched off; a part that is not static, not readable or without a material stays as it is.
TEST(RuntimeStaticMeshCombinerTest, TwoMaterialsMakeTwoBatchesAndTheCountLine) {
  testing_support::Harness h;
  engine::LogCapture log;
  const auto stone = engine::Material::Create("Standard", "Stone");
  const auto wood = engine::Material::Create("Standard", "Wood");
  auto& root = engine::GameObject::Create("Street");
  root.SetActive(false);
  struct Part {
    const char* name;
    std::shared_ptr<engine::Material> material;
    bool isStatic;
    bool readable;
  };
  std::vector<engine::MeshRenderer*> renderers;
  // Cart, Sign and Bare each miss one condition for merging; the other three meet them all.
  for (const Part& part : {Part{"Wall", stone, true, true}, Part{"Door", wood, true, true},
                           Part{"Step", stone, true, true}, Part{"Cart", stone, false, true},
                           Part{"Sign", wood, true, false}, Part{"Bare", nullptr, true, true}}) {
    auto& object = engine::GameObject::Create(part.name, &root.transform());
    object.isStatic = part.isStatic;
    object.transform().SetLocalPosition({static_cast<float>(renderers.size()), 0, 0});
    // Each part gets a mesh of its own, since the readable flag sits on the mesh. A quad has four
    // vertices, which gives the 8 and 4 below.
    auto mesh = engine::MakeQuadMesh();
    mesh->isReadable = part.readable;
    object.AddComponent<engine::MeshFilter>().SetMesh(mesh);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    if (part.material) renderer.SetSharedMaterial(part.material);
    renderers.push_back(&renderer);
  }
  // Added after the children and while the root is off, so switching it on finds the parts in
  // place. No frame is run before the checks: the merge happens during activation.
  root.AddComponent<RuntimeStaticMeshCombiner>();
  root.SetActive(true);

  EXPECT_TRUE(log.Contains("[MeshCombiner] Street: 2 batch(es) created.")) << log.Dump();
  EXPECT_TRUE(log.Contains("[MeshCombiner] Mesh 'Quad' on 'Sign' is not readable. Enable Read/Write in import settings."))
      << log.Dump();
  const auto* stoneBatch = root.transform().Find("[Batch] Stone");
  const auto* woodBatch = root.transform().Find("[Batch] Wood");
  ASSERT_TRUE(stoneBatch && woodBatch);
  const auto& stoneMesh = *stoneBatch->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh;
  EXPECT_EQ(stoneMesh.name(), "Combined_Street_Stone");
  EXPECT_EQ(stoneMesh.vertexCount(), 8) << "the wall and the step";
  EXPECT_EQ(stoneMesh.indexFormat, engine::IndexFormat::UInt32);
  // Door alone makes this batch: Sign shares its material but is not readable, and one part is
  // enough for a batch.
  EXPECT_EQ(woodBatch->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh->vertexCount(), 4);
  EXPECT_EQ(stoneBatch->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(), stone);
  // Same order as the parts. Cart, Sign and Bare must keep their renderers, or they would vanish
  // from the scene without being in a batch.
  const bool enabledAfter[] = {false, false, false, true, true, true};
  for (std::size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(renderers[i]->enabled(), enabledAfter[i]) << i;
}

}  // namespace animation_behaviours_tests
