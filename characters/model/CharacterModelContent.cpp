#include "characters/model/CharacterModelContent.h"

#include <exception>
#include <utility>

#include "characters/model/CharacterLayerController.h"
#include "characters/model/CharacterVisualState.h"
#include "characters/model/DromakBehaviour.h"
#include "characters/model/DromakBodypartRenderer.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerJson.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace {

// Makes a short one-shot burst: emission runs for the duration and a particle lives as long again,
// so 0.3 seconds at 60 per second gives about 18 particles.
engine::GameObject& MakeEffect(const char* name, const char* subtype, engine::Color color, float duration) {
  engine::GameObject& go = engine::GameObject::Create(name);
  auto& pooled = go.AddComponent<MPoolObject>();
  pooled.poolObjectSubtype = subtype;
  pooled.initialSpawnCount = 4;
  auto& particles = go.AddComponent<engine::ParticleSystem>();
  particles.main.duration = duration;
  particles.main.loop = false;
  particles.main.playOnAwake = false;
  particles.main.startLifetime = duration;
  particles.main.startSpeed = 2;
  particles.main.startSize = 0.08f;
  particles.main.startColor = color;
  particles.main.spreadAngle = 60;
  particles.emission.rateOverTime = 60;
  // The object serves only as a template, so it stays inactive, and it must outlive scene loads
  // because models built later still refer to it.
  go.SetActive(false);
  engine::Object::DontDestroyOnLoad(go);
  return go;
}

engine::Transform& Child(const char* name, engine::Transform& parent, engine::Vector3 localPosition) {
  engine::Transform& t = engine::GameObject::Create(name, &parent).transform();
  t.SetLocalPosition(localPosition);
  return t;
}

// The part's size is a local scale on a node without children. The limb anchors hang from the
// bones instead, so stretching a part doesn't move them.
void BodyPart(const char* name, DromakBodypartType type, engine::Transform& parent, engine::Vector3 position,
              engine::Vector3 scale) {
  engine::Transform& t = Child(name, parent, position);
  t.SetLocalScale(scale);
  t.gameObject().AddComponent<engine::SkinnedMeshRenderer>();
  t.gameObject().AddComponent<DromakBodypartRenderer>().type = type;
}

// The builder lambda captures this by value, so the handles outlast the constructor that filled
// them.
struct PlaceholderParts {
  engine::AnimatorControllerPtr controller;
  engine::Ref<MPoolObject> hit;
  engine::Ref<MPoolObject> crit;
  engine::Ref<MPoolObject> superpunch;
};

// Positions are local and add up along the bones: the chest is at 0.5 + 0.3 = 0.8, which puts the
// hand anchors at height 0.8, and the foot anchors at 0.5 - 0.5 = 0. The body parts hang from the
// root, so the bones don't move them.
void BuildPlaceholder(engine::GameObject& root, const PlaceholderParts& parts) {
  engine::Transform& r = root.transform();
  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetController(parts.controller);
  auto& model = root.AddComponent<DromakBehaviour>();
  root.AddComponent<CharacterLayerController>();

  engine::Transform& bones = Child("ROOT", r, {0, 0, 0});
  engine::Transform& hips = Child("Hips", bones, {0, 0.5f, 0});
  engine::Transform& chest = Child("Chest", hips, {0, 0.3f, 0});
  BodyPart("Legs", DromakBodypartType::Legs, r, {0, 0.25f, 0}, {0.3f, 0.5f, 0.25f});
  BodyPart("Torso", DromakBodypartType::Torso, r, {0, 0.75f, 0}, {0.45f, 0.5f, 0.3f});
  BodyPart("Head", DromakBodypartType::Head, r, {0, 1.15f, 0}, {0.28f, 0.28f, 0.28f});
  model.rootBone = &bones;
  model.infoTransform = &Child("Info", r, {0, 1.6f, 0});
  model.rightHand = &Child("socket_hand_r", chest, {0.35f, 0, 0.15f});
  model.leftHand = &Child("socket_hand_l", chest, {-0.35f, 0, 0.15f});
  model.rightElbow = &Child("socket_elbow_r", chest, {0.3f, 0.1f, 0});
  model.leftElbow = &Child("socket_elbow_l", chest, {-0.3f, 0.1f, 0});
  model.rightKnee = &Child("socket_knee_r", hips, {0.12f, -0.25f, 0.1f});
  model.leftKnee = &Child("socket_knee_l", hips, {-0.12f, -0.25f, 0.1f});
  model.rightFoot = &Child("socket_foot_r", hips, {0.12f, -0.5f, 0.1f});
  model.leftFoot = &Child("socket_foot_l", hips, {-0.12f, -0.5f, 0.1f});
  model.rightFootIK = &Child("IK_right_foot", r, {0.12f, 0, 0});
  model.leftFootIK = &Child("IK_left_foot", r, {-0.12f, 0, 0});
  model.isLegsIKActive = true;
  model.isLeftFootIKActive = true;
  model.isRightFootIKActive = true;

  // Only the reference is set here; the behaviour loads that controller when
  // EnsureFightAnimatorAsync is called, and until then the board controller stays in place.
  model.fightAnimatorRef = AssetReference(CharacterModelContent::FightAnimatorKey);
  // Animate looks types up in this list. ShowOff has three clips, so it also sets an index from 0
  // to 2; the others have one and set none. GetHit is absent because hits go through
  // AnimateGetHit.
  model.animations = {{DromakAnimationType::Punch, 1, false},
                      {DromakAnimationType::Dodge, 1, false},
                      {DromakAnimationType::Die, 1, false},
                      {DromakAnimationType::ShowOff, 3, false}};
  model.punchBlendTreeAnimCount = 3;
  model.kickBlendTreeAnimCount = 2;
  model.critBlendTreeAnimCount = 2;
  model.emotionCount = 3;
  model.idleCount = 2;
  // Without a hit effect the list stays empty, which ShowHitEffect checks before it picks a random
  // entry.
  if (parts.hit) model.hitParticleTemplates = {parts.hit};
  model.critParticleTemplate = parts.crit;
  model.superpunchParticleTemplate = parts.superpunch;
  // Last, so that it finds every body part's renderer.
  root.AddComponent<CharacterVisualState>();
}

}  // namespace

engine::AnimatorControllerPtr CharacterModelContent::LoadBoardController(const std::string& contentRoot) {
  const std::string path = contentRoot + "/characters/dromak_animator.json";
  // Reading, parsing and conversion share one handler, so a malformed file ends in null just as an
  // absent one does.
  try {
    return engine::ReadAnimatorController(engine::json::Parse(engine::fs::ReadAllText(path)));
  } catch (const std::exception& e) {
    engine::Log::Error("[CharacterModelContent] No character animator at " + path + ": " + e.what());
    return nullptr;
  }
}

CharacterModelContent::CharacterModelContent(engine::di::Optional<Pool> pool) {
  PlaceholderParts parts;
  parts.controller = LoadBoardController(engine::Application::AppDataPath() + "/content");
  engine::GameObject& hit = MakeEffect("HitEffect_punch_0", HitEffectSubtype, {1, 0.9f, 0.6f, 1}, 0.3f);
  engine::GameObject& crit = MakeEffect("HitEffect_crit_0", CritEffectSubtype, {1, 0.35f, 0.2f, 1}, 0.45f);
  engine::GameObject& superpunch =
      MakeEffect("HitEffect_superpunch_0", SuperpunchEffectSubtype, {1, 0.85f, 0.1f, 1}, 0.6f);
  // The pool is optional: without it the effects are still created and owned here, but are not
  // listed as templates.
  for (engine::GameObject* effect : {&hit, &crit, &superpunch}) {
    effects_.emplace_back(effect);
    if (pool) pool->AddTemplate(*effect->GetComponent<MPoolObject>());
  }
  parts.hit = hit.GetComponent<MPoolObject>();
  parts.crit = crit.GetComponent<MPoolObject>();
  parts.superpunch = superpunch.GetComponent<MPoolObject>();
  // Registered last, because the lambda copies parts as it stands at this point; a handle set
  // later wouldn't reach the models.
  engine::Templates::Register(PlaceholderModelKey, engine::Template(PlaceholderModelKey, [parts](engine::GameObject& root) {
                                BuildPlaceholder(root, parts);
                              }));
}

CharacterModelContent::~CharacterModelContent() { Dispose(); }

void CharacterModelContent::Dispose() {
  // Effects already destroyed elsewhere are skipped, and the cleared list makes a second call,
  // such as the destructor's after an explicit Dispose, do nothing.
  for (const auto& effect : effects_)
    if (effect) engine::Object::Destroy(effect.get());
  effects_.clear();
}
