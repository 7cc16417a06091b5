/*
 * Drives a fighter model's animator and turns its clip events into hits, effects and foot IK
 * changes. Callers go through Init first, then fire attacks, reactions and named animations;
 * parameter writes pass through Has, so a controller that lacks one is tolerated. Update fades the
 * additive hit layers, while LateUpdate applies IK and counts down to the next idle variation.
 * During an attack, a hit event reaches HitFrame, which tells the attacker's callback and then
 * shows a pooled effect. The fight controller is loaded on demand, held while applied and released
 * in OnDestroy.
 */
#include "characters/model/DromakBehaviour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "characters/model/DromakBodypartRenderer.h"
#include "content/IRemoteAssetsManager.h"
#include "core/MRandom.h"
#include "core/Pool.h"
#include "core/RoutineUtils.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerJson.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "platform/MSound.h"

const int DromakBehaviour::State = engine::Animator::StringToHash("state");
const int DromakBehaviour::_idleIndex = engine::Animator::StringToHash("idle_index");
const int DromakBehaviour::Movespeed = engine::Animator::StringToHash("movespeed");
const int DromakBehaviour::CharacterClass = engine::Animator::StringToHash("character_class");
const int DromakBehaviour::IdleVariant = engine::Animator::StringToHash("idle_variant");
const int DromakBehaviour::RIdleVariant = engine::Animator::StringToHash("r_idle_variant");
const int DromakBehaviour::PlayRIdle = engine::Animator::StringToHash("play_r_idle");
const int DromakBehaviour::DieVariant = engine::Animator::StringToHash("die_variant");
const int DromakBehaviour::Die1 = engine::Animator::StringToHash("die");
const int DromakBehaviour::Dodge = engine::Animator::StringToHash("dodge");
const int DromakBehaviour::Punch = engine::Animator::StringToHash("punch");
const int DromakBehaviour::PunchIndex = engine::Animator::StringToHash("punch_index");
const int DromakBehaviour::PunchVariant = engine::Animator::StringToHash("punch_variant");
const int DromakBehaviour::Gethit = engine::Animator::StringToHash("gethit");
const int DromakBehaviour::GethitKick = engine::Animator::StringToHash("gethit_kick");
const int DromakBehaviour::Showoff = engine::Animator::StringToHash("showoff");
const int DromakBehaviour::ShowoffIndex = engine::Animator::StringToHash("showoff_index");
const int DromakBehaviour::StartAnimOffset = engine::Animator::StringToHash("start_anim_offset");
const int DromakBehaviour::CaptureIndex = engine::Animator::StringToHash("capture_index");
const int DromakBehaviour::Capture = engine::Animator::StringToHash("activate_capture_state");
const int DromakBehaviour::JailCharacterLock = engine::Animator::StringToHash("JailCharacter_Lock");
const int DromakBehaviour::JailCharacterUnlock = engine::Animator::StringToHash("JailCharacter_Unlock");
const int DromakBehaviour::SeedStart = engine::Animator::StringToHash("Seed_Start");

namespace {

// The blend step between neighbouring idles: 1 below three idles, else an even split of [0, 1].
float BlendStep(float step, std::int32_t count) {
  // A positive step is kept, so LateUpdate can call this every frame and the first computed value
  // stays.
  if (step > 0) return step;
  // For example, five clips give 1 / 4 = 0.25, so index 3 blends at 0.75; the guard also avoids
  // dividing by zero for a single clip.
  return count < 3 ? 1.0f : 1.0f / static_cast<float>(count - 1);
}

}  // namespace

void DromakBehaviour::Awake() {
  // Cleared first so that no handler is registered twice for the same event name.
  ClearAnimationEventHandlers();
  // Binds a clip event's name to a member function, which receives the event's integer parameter.
  // The names must match those in the clips exactly.
  const auto on = [this](const char* name, void (DromakBehaviour::*handler)(std::int32_t)) {
    OnAnimationEvent(name, [this, handler](const engine::AnimationEvent& e) { (this->*handler)(e.intParameter); });
  };
  on("PunchHandAnimEvent", &DromakBehaviour::PunchHandAnimEvent);
  on("PunchElbowAnimEvent", &DromakBehaviour::PunchElbowAnimEvent);
  on("KickKneeAnimEvent", &DromakBehaviour::KickKneeAnimEvent);
  on("KickFootAnimEvent", &DromakBehaviour::KickFootAnimEvent);
  on("HitEffectHandEvent", &DromakBehaviour::HitEffectHandEvent);
  on("HitEffectElbowEvent", &DromakBehaviour::HitEffectElbowEvent);
  on("HitEffectKneeEvent", &DromakBehaviour::HitEffectKneeEvent);
  on("HitEffectFootEvent", &DromakBehaviour::HitEffectFootEvent);
  on("FootStepEvent", &DromakBehaviour::FootStepEvent);
  OnAnimationEvent("LeftFootIKEvent", [this](const engine::AnimationEvent&) { LeftFootIKEvent(); });
  OnAnimationEvent("RightFootIKEvent", [this](const engine::AnimationEvent&) { RightFootIKEvent(); });
  OnAnimationEvent("ToggleFeetIKEvent", [this](const engine::AnimationEvent&) { ToggleFeetIKEvent(); });
}

// Must run before the animator is used by the setters: until it is found here, Has returns false
// and their values are dropped. For that reason the animator is fetched before the idle and death
// variants are chosen.
void DromakBehaviour::Init() {
  bodypartRenderers.clear();
  for (DromakBodypartRenderer* part : GetComponentsInChildren<DromakBodypartRenderer>(false))
    bodypartRenderers.emplace_back(part);
  animator = GetComponent<engine::Animator>();
  SetIdleVariant();
  currentDelay = MRandom::Range(minDelay, maxDelay);
  SetRandomDeathVariant();
  _transform = &transform();
}

// Falls back to the component's own transform, so it also works before Init has cached one.
engine::Transform& DromakBehaviour::Transform() { return _transform ? *_transform : transform(); }

engine::Transform& DromakBehaviour::InfoTransform() { return infoTransform ? *infoTransform : Transform(); }

// Gate for the parameter setters: false without an animator or without the parameter. The lookup
// uses the hash alone; the name serves only the warning, which is logged once per parameter and
// controller.
bool DromakBehaviour::Has(int id, std::string_view name) {
  if (!animator) return false;
  if (animator->HasParameter(id)) return true;
  const void* controller = animator->runtimeAnimatorController().get();
  // A different controller may have other parameters, so the record of logged ones starts afresh.
  // The pointer is only compared, never dereferenced.
  if (controller != loggedController_) {
    loggedController_ = controller;
    missingLogged_.clear();
  }
  if (std::find(missingLogged_.begin(), missingLogged_.end(), id) == missingLogged_.end()) {
    missingLogged_.push_back(id);
    engine::Log::Warning(fmt::format("[DromakBehaviour] Dromak {0} has no animator parameter '{1}'; it is skipped.",
                                     gameObject().name(), name));
  }
  return false;
}

void DromakBehaviour::SetIntParameter(int id, std::string_view name, std::int32_t value) {
  if (Has(id, name)) animator->SetInteger(id, value);
}

void DromakBehaviour::SetFloatParameter(int id, std::string_view name, float value) {
  if (Has(id, name)) animator->SetFloat(id, value);
}

void DromakBehaviour::FireTrigger(int id, std::string_view name) {
  if (Has(id, name)) animator->SetTrigger(id);
}

void DromakBehaviour::SetInteger(std::string_view name, std::int32_t value) {
  SetIntParameter(engine::Animator::StringToHash(name), name, value);
}

void DromakBehaviour::SetClass(EDromakClass dromakClass) {
  SetFloatParameter(CharacterClass, "character_class", static_cast<float>(dromakClass));
}

// The index is stored in any case, but the capture state is entered only for a positive one; 0
// sets the parameter and fires nothing.
void DromakBehaviour::SetCaptureIndex(std::int32_t index) {
  SetIntParameter(CaptureIndex, "capture_index", index);
  if (index > 0) FireTrigger(Capture, "activate_capture_state");
}

void DromakBehaviour::SetMovingState() {
  SetIntParameter(_idleIndex, "idle_index", 1);
  SetFloatParameter(Movespeed, "movespeed", 0.002f);
}

void DromakBehaviour::Trigger(std::string_view name) { FireTrigger(engine::Animator::StringToHash(name), name); }

// Jumps straight to a state by its hash. A state is not a parameter, so this doesn't go through
// Has.
void DromakBehaviour::PlaySeedStart() {
  if (animator) animator->Play(SeedStart);
}

void DromakBehaviour::SetIdleVariant() {
  // The index times the step gives the blend position: with two idles the step is 1, so the result
  // is 0 or 1. The step itself is worked out in LateUpdate.
  rIdleIndex = MRandom::Range(0, idleCount);
  SetFloatParameter(IdleVariant, "idle_variant", rIdleFloatStep * static_cast<float>(rIdleIndex));
}

void DromakBehaviour::SetRandomDelay() { currentDelay = MRandom::Range(minDelay, maxDelay); }

void DromakBehaviour::SetRandomDeathVariant() {
  static constexpr std::array<float, 4> kVariants{0.0f, 0.35f, 0.5f, 0.75f};
  // The integer range excludes its upper end, so the index runs from 0 to 3 and stays inside the
  // array.
  SetFloatParameter(DieVariant, "die_variant", kVariants[static_cast<std::size_t>(MRandom::Range(0, 4))]);
}

// Returns the first entry of the type, so a later duplicate has no effect, or null when the model
// doesn't offer it. The pointer is valid only while the list is unchanged.
const DromakAnimation* DromakBehaviour::FindAnimation(DromakAnimationType type) const {
  for (const DromakAnimation& entry : animations)
    if (entry.type == type) return &entry;
  return nullptr;
}

// Builds the parameter names from the type: ShowOff with three clips fires "showoff" and sets
// "showoff_index" to 0, 1 or 2. A type missing from the list is logged as an error and nothing is
// played.
void DromakBehaviour::Animate(DromakAnimationType type) {
  const DromakAnimation* entry = FindAnimation(type);
  if (!entry) {
    engine::Log::Error(fmt::format("Dromak {0} doesn't have animations of type {1}!", gameObject().name(),
                                   engine::Enum::ToString(type)));
    return;
  }
  Trigger(entry->trigger());
  // With a single clip there is nothing to choose, so the index parameter is left alone and the
  // controller needn't have one.
  if (entry->clipsCount > 1) SetInteger(entry->index(), MRandom::Range(0, entry->clipsCount));
  if (entry->hasVariants) {
    const std::string variant = entry->variant();
    SetFloatParameter(engine::Animator::StringToHash(variant), variant, MRandom::Range(0.0f, 1.0f));
  }
}

void DromakBehaviour::SetAnimSpeed(DromakAnimationType type, float speed) {
  const DromakAnimation* entry = FindAnimation(type);
  if (!entry) {
    engine::Log::Error(fmt::format("Dromak {0} doesn't have animations of type {1}!", gameObject().name(),
                                   engine::Enum::ToString(type)));
    return;
  }
  const std::string parameter = entry->speed();
  SetFloatParameter(engine::Animator::StringToHash(parameter), parameter, speed);
}

// The callback replaces the previous attack's and stays until the next attack, so a clip with
// several hit events calls it several times. It may be empty. Types other than 0, 1 and 2 count as
// one clip and get variant 0.
void DromakBehaviour::AnimateAttack(std::int32_t type, HitCallback onHitLanded) {
  OnHitLanded = std::move(onHitLanded);
  const std::int32_t count = type == 0   ? punchBlendTreeAnimCount
                             : type == 1 ? kickBlendTreeAnimCount
                             : type == 2 ? critBlendTreeAnimCount
                                         : 1;
  FireTrigger(Punch, "punch");
  SetIntParameter(PunchIndex, "punch_index", type);
  // The blend tree's clips sit at 0 to 1; a step of a tenth past the last clip, or a blend of one clip (a
  // division by zero), would leave the tree, so the value is kept in [0, 1].
  const float steps = std::floor(MRandom::value() * 10.0f);
  // With three clips, a random 0.12 gives 1 step and 1 / 2 = 0.5, while 0.37 gives 3 steps and 3 /
  // 2 = 1.5, which is cut to 1.
  const float variant = count <= 1 ? 0.0f : std::clamp(steps / static_cast<float>(count - 1), 0.0f, 1.0f);
  SetFloatParameter(PunchVariant, "punch_variant", variant);
}

void DromakBehaviour::AnimateGetHit(HitLimb limb) {
  // A controller with too few layers, such as one without the additive hit layers, plays no
  // reaction at all, for hand hits as well as kicks.
  if (!animator || kickLayerIndex >= animator->layerCount()) return;
  if (IsKick(limb)) {
    FireTrigger(GethitKick, "gethit_kick");
    StartBlend(kickLayerRoutine, kickLayerIndex);
  } else {
    FireTrigger(Gethit, "gethit");
    StartBlend(handLayerRoutine, handLayerIndex);
  }
}

// Starts over from zero, replacing a fade still running on that layer, so a quick second hit gets
// a full fade of its own.
void DromakBehaviour::StartBlend(LayerBlend& blend, std::int32_t layer) {
  blend = LayerBlend{true, layer, 0.0f, additiveLayerOnOffTime};
}

void DromakBehaviour::StepBlend(LayerBlend& blend, float deltaTime) {
  if (!blend.running) return;
  blend.elapsed += deltaTime;
  // Checked before the division below, so a total of zero finishes at once and never divides. The
  // last write samples the curve at exactly 1, however far the frame overshot: a total of 0.5 in
  // frames of 0.125 samples 0.25, 0.5, 0.75 and 1.
  if (blend.elapsed >= blend.total) {
    if (animator) animator->SetLayerWeight(blend.layer, weightCurve.Evaluate(1.0f));
    blend.running = false;
    return;
  }
  if (animator) animator->SetLayerWeight(blend.layer, weightCurve.Evaluate(blend.elapsed / blend.total));
}

void DromakBehaviour::Update() {
  const float dt = engine::Time::deltaTime();
  // The two fades have separate state, so a kick reaction can start while a hand reaction is still
  // fading.
  StepBlend(handLayerRoutine, dt);
  StepBlend(kickLayerRoutine, dt);
}

void DromakBehaviour::LateUpdate() {
  ApplyIK();
  // Both steps must be known before the countdown can start a variation, which multiplies its
  // random index by the emotion step.
  rIdleFloatStep = BlendStep(rIdleFloatStep, idleCount);
  rEmotionFloatStep = BlendStep(rEmotionFloatStep, emotionCount);
  currentDelay -= engine::Time::deltaTime();
  if (currentDelay <= 0) PlayRandomIdleVariation();
}

void DromakBehaviour::PlayRandomIdleVariation() {
  // The delay isn't reset here, so without an animator the attempt repeats every frame until one
  // is found.
  if (!animator) return;
  rEmotionIndex = MRandom::Range(0, emotionCount);
  SetFloatParameter(RIdleVariant, "r_idle_variant", rEmotionFloatStep * static_cast<float>(rEmotionIndex));
  FireTrigger(PlayRIdle, "play_r_idle");
  currentDelay = MRandom::Range(minDelay, maxDelay);
  // The base idle is picked again only after idleChangeDelay, not in the frame that fires the
  // variation.
  RoutineExt::Wait(*this, [this] { SetIdleVariant(); }, idleChangeDelay);
}

void DromakBehaviour::ApplyIK() {
  // LateUpdate may run before Init, so the animator is looked up here as well.
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!animator) return;
  engine::Animator& a = *animator;
  const float handWeight = isHandsIKActive ? 1.0f : 0.0f;
  if (rightHandIK) {
    // The weight is written even when hand IK is off, because that zero is what lets go of a hand
    // held earlier.
    a.SetIKPositionWeight(engine::AvatarIKGoal::RightHand, handWeight);
    if (isHandsIKActive) a.SetIKPosition(engine::AvatarIKGoal::RightHand, rightHandIK->position());
  }
  if (leftHandIK) {
    a.SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, handWeight);
    if (isHandsIKActive) a.SetIKPosition(engine::AvatarIKGoal::LeftHand, leftHandIK->position());
  }
  if (!isLegsIKActive) return;
  // Reached only while leg IK is on. It zeroes both feet whatever their own flags say, and the
  // look-at weight too, so no earlier weight lingers.
  if (forceOffIK) {
    for (const auto goal : {engine::AvatarIKGoal::RightFoot, engine::AvatarIKGoal::LeftFoot}) {
      a.SetIKPositionWeight(goal, 0);
      a.SetIKRotationWeight(goal, 0);
    }
    a.SetLookAtWeight(0);
    return;
  }
  const auto foot = [&a](engine::AvatarIKGoal goal, bool active, float weight, const engine::Transform* target) {
    // A foot that is inactive or has no target is left untouched: its weights are not reset here.
    if (!active || !target) return;
    a.SetIKPositionWeight(goal, weight);
    a.SetIKRotationWeight(goal, weight);
    a.SetIKPosition(goal, target->position());
    a.SetIKRotation(goal, target->rotation());
  };
  foot(engine::AvatarIKGoal::RightFoot, isRightFootIKActive, rightFootIKWeight, rightFootIK.get());
  foot(engine::AvatarIKGoal::LeftFoot, isLeftFootIKActive, leftFootIKWeight, leftFootIK.get());
}

// Side 0 is the right limb and any other value the left. An anchor that isn't set gives the zero
// vector, so the effect appears at the world origin.
engine::Vector3 DromakBehaviour::GetEffectPosition(HitLimb limb, std::int32_t side) const {
  const bool right = side == 0;
  const engine::Transform* anchor = nullptr;
  switch (limb) {
    case HitLimb::Hand:
      anchor = right ? rightHand.get() : leftHand.get();
      break;
    case HitLimb::Elbow:
      anchor = right ? rightElbow.get() : leftElbow.get();
      break;
    case HitLimb::Knee:
      anchor = right ? rightKnee.get() : leftKnee.get();
      break;
    case HitLimb::Foot:
      anchor = right ? rightFoot.get() : leftFoot.get();
      break;
  }
  return anchor ? anchor->position() : engine::Vector3{};
}

void DromakBehaviour::HitFrame(HitLimb limb, std::int32_t side) {
  // The callback comes first, so the receiver has handled the hit before its sound and effect
  // start.
  if (OnHitLanded) OnHitLanded(limb, side);
  ShowHitEffect(limb, side);
}

void DromakBehaviour::ShowHitEffect(HitLimb limb, std::int32_t side) {
  // The sound plays even when the model has no hit effects.
  MSound::Play("punch_0");
  if (hitParticleTemplates.empty()) return;
  ShowEffect(MRandom::RandomItem(hitParticleTemplates).get(), limb, side);
}

void DromakBehaviour::CritEffectEvent(HitLimb limb, std::int32_t side) {
  ShowEffect(critParticleTemplate.get(), limb, side);
}

void DromakBehaviour::SuperpunchEffectEvent(HitLimb limb, std::int32_t side) {
  // A model without a superpunch effect of its own shows the crit effect instead.
  ShowEffect(superpunchParticleTemplate ? superpunchParticleTemplate.get() : critParticleTemplate.get(), limb, side);
}

void DromakBehaviour::ShowEffect(const MPoolObject* effectTemplate, HitLimb limb, std::int32_t side) {
  if (!effectTemplate) return;
  // The template itself is never played: it only supplies the type and subtype under which the
  // pool hands out an instance.
  PoolObject* effect = Pool::Get(effectTemplate->GetPoolObjectType(), effectTemplate->GetPoolObjectSubtype(), nullptr);
  if (!effect) return;
  effect->transform().SetPosition(GetEffectPosition(limb, side));
  auto* particles = effect->GetComponent<engine::ParticleSystem>();
  if (!particles) return;
  particles->Play();
  // The instance may be destroyed during the wait, so the callback holds a reference it can test
  // before returning it to the pool. The wait is the effect's own duration, 0.3 seconds for the
  // placeholder hit.
  engine::Ref<PoolObject> instance(effect);
  RoutineExt::Wait(
      *this,
      [instance] {
        if (instance) instance->Push();
      },
      particles->main.duration);
}

// Swaps in the fight controller at most once. It returns quietly when the controller is already
// applied, the key isn't valid or no asset service is present; a later call may then try again.
engine::Task<> DromakBehaviour::EnsureFightAnimatorAsync() {
  if (_fightAnimatorApplied || !fightAnimatorRef.RuntimeKeyIsValid()) co_return;
  const auto assets = LocatedService<IRemoteAssetsManager>();
  if (!assets) co_return;
  // The model can be destroyed while the load is awaited, so the reference is copied and the
  // object is reached only through self afterwards. Touching a member directly after the await
  // could read freed memory.
  const AssetReference reference = fightAnimatorRef;
  const engine::Ref<DromakBehaviour> self(this);
  engine::Task<std::shared_ptr<engine::Object>> load =
      assets->LoadDataAsync(reference, false, &engine::AnimatorControllerAsset::Read);
  const std::shared_ptr<engine::Object> loaded = co_await load;
  if (!loaded) co_return;
  const auto* controller = dynamic_cast<const engine::AnimatorControllerAsset*>(loaded.get());
  // A loaded asset that can't be used must be released here. With two overlapping calls, the
  // second to finish finds the flag set and gives back its own load, leaving one for OnDestroy to
  // release.
  if (!self || !self->animator || !controller || self->_fightAnimatorApplied) {
    assets->ReleaseAsset(reference);
    co_return;
  }
  self->animator->SetController(controller->controller());
  self->_fightAnimatorApplied = true;
  // Init's choice was written to the earlier controller, so the death variant is drawn again for
  // the new one.
  self->SetRandomDeathVariant();
}

void DromakBehaviour::OnDestroy() {
  // Only an applied controller is released here; a load still under way is released by the
  // coroutine when it finds the object gone.
  if (!_fightAnimatorApplied) return;
  _fightAnimatorApplied = false;
  if (const auto assets = LocatedService<IRemoteAssetsManager>()) assets->ReleaseAsset(fightAnimatorRef);
}
