/*
 * Tests the animated character model through its effects on an animator: parameters, triggers,
 * layer weights and IK goals, plus its pooled hit effects and the loading of its fight controller.
 * TestController supplies a bare controller, and Model puts it on a booted scene object but leaves
 * Init to the test, because counts and targets are often set before it. Random choices are made
 * exact by scripting the global random source, with the draws listed in the order the model takes
 * them. HeldLoads and Located serve as the asset service and record what is loaded and released.
 */
#include "characters/model/DromakBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/model/CharacterModelContent.h"
#include "content/IRemoteAssetsManager.h"
#include "core/Pool.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerJson.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace dromak_behaviour_tests {

using engine::AnimatorControllerParameterType;

// A controller with every parameter the model sets and `layers` layers of one state each.
engine::AnimatorControllerPtr TestController(int layers, bool withShowOff = true) {
  auto c = std::make_shared<engine::AnimatorController>();
  // The model logs a warning for a parameter the animator lacks, so a name left out here would
  // disturb the tests that count warnings.
  const std::vector<std::pair<const char*, AnimatorControllerParameterType>> params = {
      {"state", AnimatorControllerParameterType::Int},        {"idle_index", AnimatorControllerParameterType::Int},
      {"movespeed", AnimatorControllerParameterType::Float},  {"character_class", AnimatorControllerParameterType::Float},
      {"idle_variant", AnimatorControllerParameterType::Float}, {"r_idle_variant", AnimatorControllerParameterType::Float},
      {"play_r_idle", AnimatorControllerParameterType::Trigger}, {"die_variant", AnimatorControllerParameterType::Float},
      {"die", AnimatorControllerParameterType::Trigger},      {"dodge", AnimatorControllerParameterType::Trigger},
      {"punch", AnimatorControllerParameterType::Trigger},    {"punch_index", AnimatorControllerParameterType::Int},
      {"punch_variant", AnimatorControllerParameterType::Float}, {"gethit", AnimatorControllerParameterType::Trigger},
      {"gethit_kick", AnimatorControllerParameterType::Trigger}, {"start_anim_offset", AnimatorControllerParameterType::Float},
      {"capture_index", AnimatorControllerParameterType::Int},
      {"activate_capture_state", AnimatorControllerParameterType::Trigger},
      {"punch_anim_speed", AnimatorControllerParameterType::Float}};
  for (const auto& [name, type] : params) c->parameters.push_back({name, type});
  if (withShowOff) {
    c->parameters.push_back({"showoff", AnimatorControllerParameterType::Trigger});
    c->parameters.push_back({"showoff_index", AnimatorControllerParameterType::Int});
  }
  for (int i = 0; i < layers; ++i) {
    engine::AnimatorControllerLayer layer;
    layer.name = "Layer" + std::to_string(i);
    // Only the base layer starts at full weight; the reaction layers start at 0, so a blend can be
    // seen rising.
    layer.defaultWeight = i == 0 ? 1.0f : 0.0f;
    layer.defaultState = "Idle";
    layer.states.push_back({"Idle", std::make_shared<engine::AnimationClip>(), 1.0f, {}});
    c->layers.push_back(layer);
  }
  return c;
}

struct Model {
  explicit Model(int layers = 3, bool withShowOff = true) {
    h.Boot();
    engine::GameObject& go = engine::GameObject::Create("Brick");
    animator = &go.AddComponent<engine::Animator>();
    animator->SetController(TestController(layers, withShowOff));
    model = &go.AddComponent<DromakBehaviour>();
  }
  // The random source outlives the fixture, so it is seeded again to keep one test's scripted
  // draws out of the next.
  ~Model() { engine::Random::Seed(1); }
  // The next draws of the global random source.
  void Script(std::initializer_list<double> draws) {
    // Replaces the source at once, so the first draw listed answers the next random choice the
    // model makes.
    engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(draws));
  }
  testing_support::Harness h;
  engine::Animator* animator = nullptr;
  DromakBehaviour* model = nullptr;
};

// Variant k of n sits at k / (n - 1) on the blend axis: with five idles, draw 1 gives 0.25 and
// draw 4 gives 1.
TEST(DromakBehaviourTest, IdleVariantsSpreadEvenlyOverTheirCount) {
  struct Case {
    int idleCount;
    std::vector<float> variants;
  };
  for (const Case& c : std::vector<Case>{{2, {0, 1}}, {5, {0, 0.25f, 0.5f, 0.75f, 1}}}) {
    SCOPED_TRACE(c.idleCount);
    Model m;
    m.model->idleCount = c.idleCount;
    m.model->Init();
    m.h.RunFrames(1);
    for (int k = 0; k < c.idleCount; ++k) {
      m.Script({static_cast<double>(k)});
      m.model->SetIdleVariant();
      EXPECT_FLOAT_EQ(m.animator->GetFloat("idle_variant"), c.variants[static_cast<std::size_t>(k)]);
    }
  }
}

TEST(DromakBehaviourTest, TheFirstRandomIdleComesWithinTheDelayAndTheVariantASecondLater) {
  Model m;
  m.model->idleCount = 3;
  m.model->emotionCount = 3;
  m.model->rIdleFloatStep = 0.5f;
  m.model->rEmotionFloatStep = 0.5f;
  // Init: idle variant 0, first delay 12 s, death variant 0.35.
  m.Script({0, 12.0, 1});
  m.model->Init();
  EXPECT_FLOAT_EQ(m.animator->GetFloat("die_variant"), 0.35f);
  m.h.RunFor(11.9);
  EXPECT_FALSE(m.animator->IsTriggerSet("play_r_idle"));
  // The random idle: emotion 2, next delay 15 s; then the idle variant 1.
  m.Script({2, 15.0, 1});
  // This passes the 12 s mark. The trigger and emotion apply first: draw 2 of three emotions gives
  // 1.0. The idle variant still reads 0, because it changes a second later.
  m.h.RunFor(0.2);
  EXPECT_TRUE(m.animator->IsTriggerSet("play_r_idle"));
  EXPECT_FLOAT_EQ(m.animator->GetFloat("r_idle_variant"), 1.0f);
  EXPECT_FLOAT_EQ(m.animator->GetFloat("idle_variant"), 0.0f);
  // At about 13.15 s that second has passed, and draw 1 of three idles gives 0.5.
  m.h.RunFor(1.05);
  EXPECT_FLOAT_EQ(m.animator->GetFloat("idle_variant"), 0.5f);

  // With the defaults, any draw lands the first one 8 to 20 s after Init.
  for (std::uint64_t seed : {3u, 7u, 11u}) {
    Model d;
    engine::Random::Seed(seed);
    d.model->Init();
    double elapsed = 0;
    // The 25 s limit ends the loop if the trigger never fires; the upper bound check then fails
    // instead of the test hanging.
    while (!d.animator->IsTriggerSet("play_r_idle") && elapsed < 25) {
      d.h.RunFrames(1);
      elapsed += d.h.Step();
    }
    EXPECT_GE(elapsed, 8.0) << seed;
    // Time is counted in whole frames, so the upper bound allows two frames beyond 20 s.
    EXPECT_LE(elapsed, 20.0 + 2 * d.h.Step()) << seed;
  }
}

TEST(DromakBehaviourTest, ACapturePoseFiresTheCaptureStateOnlyForAPositiveIndex) {
  for (const int index : {0, 1, 3}) {
    Model m;
    m.model->Init();
    m.model->SetCaptureIndex(index);
    // Index 0 is written to the animator as well, but must not fire the trigger.
    EXPECT_EQ(m.animator->GetInteger("capture_index"), index);
    EXPECT_EQ(m.animator->IsTriggerSet("activate_capture_state"), index > 0) << index;
  }
}

TEST(DromakBehaviourTest, AHitReactionBlendsItsLayerAndAModelWithoutReactionLayersIgnoresIt) {
  // With two layers the hand layer exists and only the kick layer is missing, yet the hand hit
  // must be dropped too: reactions need both.
  Model two(2);
  two.model->Init();
  two.model->AnimateGetHit(HitLimb::Knee);
  two.model->AnimateGetHit(HitLimb::Hand);
  two.h.RunFrames(3);
  EXPECT_FALSE(two.animator->IsTriggerSet("gethit_kick") || two.animator->IsTriggerSet("gethit"));
  EXPECT_EQ(two.animator->GetLayerWeight(1), 0.0f);

  Model m(3);
  m.model->Init();
  // Foot and knee hits use the kick trigger and layer 2; hand and elbow hits use gethit and layer
  // 1.
  m.model->AnimateGetHit(HitLimb::Foot);
  EXPECT_TRUE(m.animator->IsTriggerSet("gethit_kick"));
  EXPECT_FALSE(m.animator->IsTriggerSet("gethit"));
  m.h.RunFor(0.25);
  // The blend should be partway up after 0.25 s and done by 0.55 s; the wide range keeps the check
  // free of frame timing and curve shape.
  const float midway = m.animator->GetLayerWeight(2);
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.8f);
  EXPECT_EQ(m.animator->GetLayerWeight(1), 0.0f) << "the hand layer stays";
  m.h.RunFor(0.3);
  EXPECT_FLOAT_EQ(m.animator->GetLayerWeight(2), 1.0f);
  EXPECT_FALSE(m.model->kickLayerRoutine.running);
  m.model->AnimateGetHit(HitLimb::Elbow);
  EXPECT_TRUE(m.animator->IsTriggerSet("gethit"));
  EXPECT_TRUE(m.model->handLayerRoutine.running);
}

TEST(DromakBehaviourTest, AnAttackSetsItsTypeAndKeepsThePunchVariantInsideTheBlend) {
  struct Case {
    int type;
    int punch, kick, crit;
    double r;
    float variant;
  };
  // The draw is not the variant itself: over five animations the steps are 0.25, and a draw of 0.3
  // lands on 0.75, while 0.95 stops at 1.0. Three animations give steps of 0.5. A count of 1 or 0
  // leaves no step to take, and type 7 matches none of the three counts, so those rows expect 0.
  for (const Case& c : std::vector<Case>{{0, 5, 0, 0, 0.3, 0.75f},
                                        {1, 0, 5, 0, 0.95, 1.0f},
                                        {1, 0, 5, 0, 0.0, 0.0f},
                                        {2, 0, 0, 3, 0.1, 0.5f},
                                        {0, 1, 0, 0, 0.7, 0.0f},
                                        {2, 0, 0, 0, 0.7, 0.0f},
                                        {7, 5, 5, 5, 0.7, 0.0f}}) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.r));
    Model m;
    m.model->Init();
    m.model->punchBlendTreeAnimCount = c.punch;
    m.model->kickBlendTreeAnimCount = c.kick;
    m.model->critBlendTreeAnimCount = c.crit;
    // Scripted after Init, whose own draws would otherwise use up the value meant for the attack.
    m.Script({c.r});
    m.model->AnimateAttack(c.type, nullptr);
    EXPECT_TRUE(m.animator->IsTriggerSet("punch"));
    EXPECT_EQ(m.animator->GetInteger("punch_index"), c.type);
    EXPECT_FLOAT_EQ(m.animator->GetFloat("punch_variant"), c.variant);
  }
}

TEST(DromakBehaviourTest, NamedAnimationsFireTheirEntryAndAMissingOneIsLoggedWithTheModelsName) {
  Model m;
  // The ShowOff entry has three variants, so the scripted draw 2 picks the last, index 2.
  m.model->animations = {{DromakAnimationType::Punch, 1, false}, {DromakAnimationType::ShowOff, 3, false}};
  m.model->Init();
  m.Script({2});
  m.model->Animate(DromakAnimationType::ShowOff);
  EXPECT_TRUE(m.animator->IsTriggerSet("showoff"));
  EXPECT_EQ(m.animator->GetInteger("showoff_index"), 2);
  m.model->SetAnimSpeed(DromakAnimationType::Punch, 1.4f);
  EXPECT_FLOAT_EQ(m.animator->GetFloat("punch_anim_speed"), 1.4f);

  // Replacing the list after Init must take effect at once, so both calls below miss their entry
  // and log one message each.
  m.model->animations = {{DromakAnimationType::Punch, 1, false}};
  engine::LogCapture log;
  // The trigger set by the first Animate is still up and would hide whether the second call fired
  // it.
  m.animator->ResetTrigger("showoff");
  m.model->Animate(DromakAnimationType::ShowOff);
  m.model->SetAnimSpeed(DromakAnimationType::ShowOff, 2);
  EXPECT_EQ(log.Count("Dromak Brick doesn't have animations of type ShowOff!"), 2u) << log.Dump();
  EXPECT_FALSE(m.animator->IsTriggerSet("showoff"));
}

TEST(DromakBehaviourTest, AParameterTheAnimatorLacksIsLoggedOnceAndSkipped) {
  // Both showoff and showoff_index are absent, but three calls may log only one warning, the one
  // naming the trigger.
  Model m(3, false);
  m.model->animations = {{DromakAnimationType::ShowOff, 1, false}};
  m.model->Init();
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) m.model->Animate(DromakAnimationType::ShowOff);
  m.model->SetCaptureIndex(2);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("Dromak Brick has no animator parameter 'showoff'")) << log.Dump();
  EXPECT_EQ(m.animator->GetInteger("capture_index"), 2) << "the others still apply";
}

TEST(DromakBehaviourTest, AHitFrameReportsTheLimbAndSideAndEffectsComeFromThePool) {
  Model m;
  Pool pool;
  // Builds a pool template that is inactive and does not play on awake, so an effect seen playing
  // was started by the model.
  auto effect = [](const char* name, const char* subtype) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& pooled = go.AddComponent<MPoolObject>();
    pooled.poolObjectSubtype = subtype;
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.main.duration = 0.5f;
    particles.main.playOnAwake = false;
    go.SetActive(false);
    return &pooled;
  };
  MPoolObject* hit = effect("Hit", "punch_0");
  MPoolObject* crit = effect("Crit", "crit_0");
  pool.templates = {hit, crit};
  pool.Init();
  engine::GameObject& fist = engine::GameObject::Create("Fist");
  fist.transform().SetPosition({1, 2, 3});
  // Side 1 is the left hand, so the effect asked for with side 1 below must appear at this
  // position.
  m.model->leftHand = &fist.transform();
  m.model->hitParticleTemplates = {hit};
  m.model->critParticleTemplate = crit;
  m.model->Init();

  std::vector<std::pair<HitLimb, int>> hits;
  m.model->AnimateAttack(0, [&](HitLimb limb, int side) { hits.emplace_back(limb, side); });
  // The event's whole number carries the side, and the limb comes from the event's name.
  m.animator->FireEvent({0.3f, "PunchHandAnimEvent", 1, 0, {}});
  m.animator->FireEvent({0.3f, "KickFootAnimEvent", 0, 0, {}});
  EXPECT_EQ(hits, (std::vector<std::pair<HitLimb, int>>{{HitLimb::Hand, 1}, {HitLimb::Foot, 0}}));

  // No superpunch effect: the crit one shows, at the limb, and goes back after its duration.
  m.model->SuperpunchEffectEvent(HitLimb::Hand, 1);
  auto* shown = Pool::Get<MPoolObject>("crit_0");
  ASSERT_TRUE(shown);
  shown->Push();
  m.model->SuperpunchEffectEvent(HitLimb::Hand, 1);
  MPoolObject* again = nullptr;
  // Inactive instances are searched as well, so the activeSelf test picks out one that is in use;
  // with several out, the last found counts.
  for (auto* candidate : engine::GameObject::Find("Pools")->GetComponentsInChildren<MPoolObject>(true))
    if (candidate->gameObject().activeSelf() && candidate->poolObjectSubtype == "crit_0") again = candidate;
  ASSERT_TRUE(again) << "the crit effect is out";
  EXPECT_EQ(again->transform().position(), (engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(again->GetComponent<engine::ParticleSystem>()->isPlaying());
  m.h.RunFor(0.6);
  EXPECT_FALSE(again->gameObject().activeSelf()) << "handed back after the particles' duration";
}

TEST(DromakBehaviourTest, ACopyOfALiveModelReportsItsHitsToItsOwnOwner) {
  Model m;
  m.model->Init();
  // The source has already run Init, so the copy is made from an object with live event handlers;
  // if those were carried over, the twin's hit would reach the source's callback.
  engine::GameObject& copy = engine::Instantiate(m.model->gameObject());
  auto* twin = copy.GetComponent<DromakBehaviour>();
  ASSERT_TRUE(twin);
  twin->Init();
  int sourceHits = 0;
  int twinHits = 0;
  m.model->AnimateAttack(0, [&](HitLimb, int) { ++sourceHits; });
  twin->AnimateAttack(0, [&](HitLimb, int) { ++twinHits; });
  copy.GetComponent<engine::Animator>()->FireEvent({0.3f, "PunchHandAnimEvent", 0, 0, {}});
  EXPECT_EQ(twinHits, 1);
  EXPECT_EQ(sourceHits, 0);
}

// Loads of the fight controller that wait for the test to finish them, with the holds they give back.
class HeldLoads final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template{}; }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                              DataAssetReader) override {
    loads.push_back(reference.RuntimeKey);
    // Each call hands out a task of the same source, so one TrySetResult finishes all the loads
    // waiting.
    return pending.Task();
  }
  // Records the key only; the tests compare these entries with the loads to check that each hold
  // is given back once.
  void ReleaseAsset(const AssetReference& reference) override { releases.push_back(reference.RuntimeKey); }

  engine::TaskCompletionSource<std::shared_ptr<engine::Object>> pending;
  std::vector<std::string> loads;
  std::vector<std::string> releases;
};

// Makes HeldLoads available through the service locator, which is how a model built by hand gets
// at it. The binding comes before the locator is made from the container, and the locator is
// declared last so that it is destroyed first.
struct Located {
  Located() {
    container.Bind<IRemoteAssetsManager>().FromInstance(assets);
    locator = std::make_unique<ServiceLocator>(container);
  }
  std::shared_ptr<HeldLoads> assets = std::make_shared<HeldLoads>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
};

TEST(DromakBehaviourTest, TheFightControllerIsAppliedOnceAndGivenBackWhenTheModelGoes) {
  Model m;
  Located located;
  m.model->fightAnimatorRef = AssetReference("dromak_fight_animator");
  m.model->Init();
  engine::Task<> first = m.model->EnsureFightAnimatorAsync();
  // Neither call finds the controller applied, so each starts its own load and holds one asset.
  engine::Task<> second = m.model->EnsureFightAnimatorAsync();
  const auto fight = TestController(3);
  located.assets->pending.TrySetResult(std::make_shared<engine::AnimatorControllerAsset>(fight));
  m.h.RunFrames(1);
  EXPECT_EQ(m.animator->runtimeAnimatorController(), fight);
  EXPECT_TRUE(m.model->FightAnimatorApplied());
  // The first load keeps its hold while the controller is in use; the second finds the work done
  // and releases its own.
  EXPECT_EQ(located.assets->releases, (std::vector<std::string>{"dromak_fight_animator"}))
      << "the second load of the same wait found it applied";
  // Cleared so that the last check sees only the release made on destruction: two loads, two
  // releases in all.
  located.assets->releases.clear();
  engine::Task<> third = m.model->EnsureFightAnimatorAsync();
  EXPECT_EQ(located.assets->loads.size(), 2u) << "nothing more once applied";
  engine::Object::Destroy(&m.model->gameObject());
  m.h.RunFrames(1);
  EXPECT_EQ(located.assets->releases, (std::vector<std::string>{"dromak_fight_animator"}));
}

TEST(DromakBehaviourTest, AModelDestroyedWhileItsControllerLoadsGivesItBackAndAFailedLoadChangesNothing) {
  {
    Model m;
    Located located;
    m.model->fightAnimatorRef = AssetReference("dromak_fight_animator");
    engine::Task<> load = m.model->EnsureFightAnimatorAsync();
    engine::Object::Destroy(&m.model->gameObject());
    m.h.RunFrames(1);
    // The result arrives after the model is gone, so the load has nothing to apply it to and must
    // release the asset itself.
    located.assets->pending.TrySetResult(std::make_shared<engine::AnimatorControllerAsset>(TestController(3)));
    m.h.RunFrames(1);
    EXPECT_EQ(located.assets->releases, (std::vector<std::string>{"dromak_fight_animator"}));
  }
  {
    Model m;
    Located located;
    m.model->fightAnimatorRef = AssetReference("dromak_fight_animator");
    m.model->Init();
    const auto own = m.animator->runtimeAnimatorController();
    engine::Task<> load = m.model->EnsureFightAnimatorAsync();
    // A null result is a failed load: the model keeps its own controller, is not marked as
    // applied, and later has no hold to release.
    located.assets->pending.TrySetResult(nullptr);
    m.h.RunFrames(1);
    EXPECT_EQ(m.animator->runtimeAnimatorController(), own);
    EXPECT_FALSE(m.model->FightAnimatorApplied());
    engine::Object::Destroy(&m.model->gameObject());
    m.h.RunFrames(1);
    EXPECT_TRUE(located.assets->releases.empty());
  }
}

TEST(DromakBehaviourTest, IKGoalsFollowTheirTargetsAndSwitches) {
  Model m;
  engine::GameObject& hand = engine::GameObject::Create("HandTarget");
  hand.transform().SetPosition({0.5f, 1, 0});
  engine::GameObject& foot = engine::GameObject::Create("FootTarget");
  foot.transform().SetPosition({0.2f, 0, 0.1f});
  // Only right-side targets are set. The left hand shares the hands switch but has no target, so
  // its weight must stay 0.
  m.model->rightHandIK = &hand.transform();
  m.model->rightFootIK = &foot.transform();
  m.model->isHandsIKActive = true;
  m.model->isLegsIKActive = true;
  // The foot has a switch and a weight of its own, so it reads 0.7 where the hand reads 1.
  m.model->isRightFootIKActive = true;
  m.model->rightFootIKWeight = 0.7f;
  m.model->Init();
  m.h.RunFrames(1);
  using engine::AvatarIKGoal;
  EXPECT_EQ(m.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(m.animator->GetIKPosition(AvatarIKGoal::RightHand), (engine::Vector3{0.5f, 1, 0}));
  EXPECT_EQ(m.animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f) << "no target";
  EXPECT_FLOAT_EQ(m.animator->GetIKRotationWeight(AvatarIKGoal::RightFoot), 0.7f);
  EXPECT_EQ(m.animator->GetIKPosition(AvatarIKGoal::RightFoot), (engine::Vector3{0.2f, 0, 0.1f}));

  m.model->isHandsIKActive = false;
  // This overrides the foot switches, which are still on, and also clears the look-at weight,
  // raised to 1 below to make the drop visible.
  m.model->forceOffIK = true;
  m.animator->SetLookAtWeight(1);
  m.h.RunFrames(1);
  EXPECT_EQ(m.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
  EXPECT_EQ(m.animator->GetIKPositionWeight(AvatarIKGoal::RightFoot), 0.0f);
  EXPECT_EQ(m.animator->lookAtWeight(), 0.0f);

  m.model->forceOffIK = false;
  // The event toggles the foot's switch: the first one turns it off, the second on again, and the
  // weight returns to 0.7.
  m.animator->FireEvent({0, "RightFootIKEvent", 0, 0, {}});
  m.h.RunFrames(1);
  EXPECT_EQ(m.animator->GetIKPositionWeight(AvatarIKGoal::RightFoot), 0.0f) << "the clip switched the foot off";
  m.animator->FireEvent({0, "RightFootIKEvent", 0, 0, {}});
  m.h.RunFrames(1);
  EXPECT_FLOAT_EQ(m.animator->GetIKPositionWeight(AvatarIKGoal::RightFoot), 0.7f);
}

TEST(DromakBehaviourTest, ThePlaceholderModelAnimatesOnItsShippedControllersWithoutAMissingParameter) {
  testing_support::Harness h;
  h.Boot();
  // The capture starts before the controllers are read, so warnings from loading them count too.
  engine::LogCapture log;
  const std::string content = testing_support::ShippedDataFolder() + "/content";
  const auto board = CharacterModelContent::LoadBoardController(content);
  ASSERT_TRUE(board) << log.Dump();
  const auto fight = engine::ReadAnimatorController(
      engine::json::Parse(engine::fs::ReadAllText(content + "/characters/dromak_fight_animator.json")));
  // Calls the model's animation methods one after another on each controller; a parameter they
  // need that is absent from either shipped file would be logged as a warning.
  for (const auto& controller : {board, fight}) {
    SCOPED_TRACE(controller->name);
    engine::GameObject& go = engine::GameObject::Create("Placeholder");
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& model = go.AddComponent<DromakBehaviour>();
    model.animations = {{DromakAnimationType::Punch, 1, false}, {DromakAnimationType::Dodge, 1, false},
                        {DromakAnimationType::ShowOff, 3, false}};
    model.Init();
    model.SetState(1);
    model.SetInteger("idle_index", 1);
    model.SetMoveSpeed(1);
    model.SetClass(EDromakClass::Toughguy);
    model.SetStartAnimOffset(0.2f);
    model.SetCaptureIndex(1);
    model.SetMovingState();
    model.PlayRandomIdle();
    model.TriggerJailCharacterLock();
    model.TriggerJailCharacterUnlock();
    model.Animate(DromakAnimationType::ShowOff);
    model.SetAnimSpeed(DromakAnimationType::Punch, 1);
    model.SetAnimSpeed(DromakAnimationType::Dodge, 1);
    model.SetAnimSpeed(DromakAnimationType::ShowOff, 1);
    model.AnimateDodge();
    model.AnimateGetHit(HitLimb::Knee);
    model.AnimateDie();
    model.PlaySeedStart();
    EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0u) << log.Dump();
  }

  // The fight controller's punch reaches its hit frame.
  engine::GameObject& go = engine::GameObject::Create("Fighter");
  auto& animator = go.AddComponent<engine::Animator>();
  animator.SetController(fight);
  auto& model = go.AddComponent<DromakBehaviour>();
  model.Init();
  std::vector<HitLimb> hits;
  model.AnimateAttack(0, [&](HitLimb limb, int) { hits.push_back(limb); });
  // One second of play must reach the clip's hit event exactly once; no event is fired by hand
  // here.
  h.RunFor(1.0);
  EXPECT_EQ(hits, (std::vector<HitLimb>{HitLimb::Hand}));
}

}  // namespace dromak_behaviour_tests
