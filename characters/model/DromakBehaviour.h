#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/DromakSO.h"
#include "characters/model/DromakAnimation.h"
#include "characters/model/ICharacterModel.h"
#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}
class DromakBodypartRenderer;
class MPoolObject;

// The component on the root of every character model, and the only code that talks to the model's animator:
// owners call its operations and it sets the named animator parameters. On its own it plays random idles,
// applies the hand and foot IK goals every frame and, when an attack clip reaches its hit frame, reports the
// hit to its owner and shows the hit effect at the hitting limb. A parameter the animator lacks is logged
// once and skipped.
class DromakBehaviour : public engine::Component, public engine::AnimationEventReceiver, public ICharacterModel {
 public:
  // Parameter ids, computed once from their names.
  static const int State;
  static const int _idleIndex;
  static const int Movespeed;
  static const int CharacterClass;
  static const int IdleVariant;
  static const int RIdleVariant;
  static const int PlayRIdle;
  static const int DieVariant;
  static const int Die1;
  static const int Dodge;
  static const int Punch;
  static const int PunchIndex;
  static const int PunchVariant;
  static const int Gethit;
  static const int GethitKick;
  static const int Showoff;
  static const int ShowoffIndex;
  static const int StartAnimOffset;
  static const int CaptureIndex;
  static const int Capture;
  static const int JailCharacterLock;
  static const int JailCharacterUnlock;
  static const int SeedStart;

  // A running hit-reaction layer blend.
  struct LayerBlend {
    bool running = false;
    std::int32_t layer = 0;
    float elapsed = 0;
    float total = 0;
  };

  engine::Ref<engine::Transform> infoTransform;
  engine::Ref<engine::Transform> rootBone;
  engine::Ref<engine::Animator> animator;
  // The fight controller, a content data asset.
  AssetReference fightAnimatorRef;
  float scaleFactor = 1;
  float rangeFactor = 1;
  std::vector<DromakAnimation> animations;
  std::int32_t punchBlendTreeAnimCount = 0;
  std::int32_t kickBlendTreeAnimCount = 0;
  std::int32_t critBlendTreeAnimCount = 0;
  float additiveLayerOnOffTime = 0.5f;
  engine::AnimationCurve weightCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  LayerBlend handLayerRoutine;
  LayerBlend kickLayerRoutine;
  std::int32_t handLayerIndex = 1;
  std::int32_t kickLayerIndex = 2;
  std::int32_t emotionCount = 0;
  std::int32_t idleCount = 0;
  float rEmotionFloatStep = 0;
  float rIdleFloatStep = 0;
  std::int32_t rEmotionIndex = 0;
  std::int32_t rIdleIndex = 0;
  float minDelay = 8;
  float maxDelay = 20;
  float currentDelay = 5;
  float idleChangeDelay = 1;
  bool debugDrawIK = false;
  bool forceOffIK = false;
  bool isLegsIKActive = false;
  bool isHandsIKActive = false;
  engine::Ref<engine::Transform> leftHandIK;
  engine::Ref<engine::Transform> rightHandIK;
  bool isLeftFootIKActive = false;
  float leftFootIKWeight = 1;
  engine::Ref<engine::Transform> leftFootIK;
  bool isRightFootIKActive = false;
  float rightFootIKWeight = 1;
  engine::Ref<engine::Transform> rightFootIK;
  engine::Ref<engine::Transform> leftHand;
  engine::Ref<engine::Transform> rightHand;
  engine::Ref<engine::Transform> leftElbow;
  engine::Ref<engine::Transform> rightElbow;
  engine::Ref<engine::Transform> leftKnee;
  engine::Ref<engine::Transform> rightKnee;
  engine::Ref<engine::Transform> leftFoot;
  engine::Ref<engine::Transform> rightFoot;
  std::vector<engine::Ref<MPoolObject>> hitParticleTemplates;
  engine::Ref<MPoolObject> critParticleTemplate;
  engine::Ref<MPoolObject> superpunchParticleTemplate;
  // Footstep moments of the walk animation, with the foot.
  engine::Event<std::int32_t> OnFootStep;
  // The skin asset the model was made from; the component does not read it.
  DromakSORef dromakSO;
  std::vector<engine::Ref<DromakBodypartRenderer>> bodypartRenderers;
  HitCallback OnHitLanded;

  // Collects the body parts, takes the animator, picks an idle variant, a first random-idle delay and a death
  // variant.
  void Init() override;
  engine::Transform& Transform() override;
  engine::Transform& InfoTransform() override;
  float ScaleFactor() const override { return scaleFactor; }
  float RangeFactor() const override { return rangeFactor; }
  bool FightAnimatorApplied() const { return _fightAnimatorApplied; }

  void SetState(std::int32_t state) override { SetIntParameter(State, "state", state); }
  void SetInteger(std::string_view name, std::int32_t value) override;
  void SetMoveSpeed(float speed) override { SetFloatParameter(Movespeed, "movespeed", speed); }
  void SetClass(EDromakClass dromakClass) override;
  void SetStartAnimOffset(float value) override { SetFloatParameter(StartAnimOffset, "start_anim_offset", value); }
  // "capture_index" = index; a positive index also fires "activate_capture_state".
  void SetCaptureIndex(std::int32_t index);
  // "idle_index" 1 and "movespeed" 0.002.
  void SetMovingState();
  void Trigger(std::string_view name);
  void PlayRandomIdle() { FireTrigger(PlayRIdle, "play_r_idle"); }
  void TriggerJailCharacterLock() { FireTrigger(JailCharacterLock, "JailCharacter_Lock"); }
  void TriggerJailCharacterUnlock() { FireTrigger(JailCharacterUnlock, "JailCharacter_Unlock"); }
  // Switches the animator to the state "Seed_Start" at once.
  void PlaySeedStart();

  void SetIdleVariant() override;
  void SetRandomDelay();
  // "die_variant" = one of 0, 0.35, 0.5 and 0.75.
  void SetRandomDeathVariant();

  // Logs "Dromak {0} doesn't have animations of type {1}!" without an entry of the type.
  void Animate(DromakAnimationType type) override;
  void SetAnimSpeed(DromakAnimationType type, float speed) override;

  void AnimateAttack(std::int32_t type, HitCallback onHitLanded) override;
  void AnimateDodge() override { FireTrigger(Dodge, "dodge"); }
  // Nothing on a model without the reaction layers.
  void AnimateGetHit(HitLimb limb) override;
  void AnimateDie() override { FireTrigger(Die1, "die"); }
  void CritEffectEvent(HitLimb limb, std::int32_t side) override;
  // The crit effect when the model has no superpunch effect.
  void SuperpunchEffectEvent(HitLimb limb, std::int32_t side) override;
  engine::Vector3 GetEffectPosition(HitLimb limb, std::int32_t side) const override;
  engine::Task<> EnsureFightAnimatorAsync() override;
  engine::Event<std::int32_t>& OnFootStepEvent() override { return OnFootStep; }

  // Animation events of the clips: hit frames report the hit and show the effect; the others show the
  // effect, report a footstep or switch foot IK.
  void PunchHandAnimEvent(std::int32_t side) { HitFrame(HitLimb::Hand, side); }
  void PunchElbowAnimEvent(std::int32_t side) { HitFrame(HitLimb::Elbow, side); }
  void KickKneeAnimEvent(std::int32_t side) { HitFrame(HitLimb::Knee, side); }
  void KickFootAnimEvent(std::int32_t side) { HitFrame(HitLimb::Foot, side); }
  void HitEffectHandEvent(std::int32_t side) { ShowHitEffect(HitLimb::Hand, side); }
  void HitEffectElbowEvent(std::int32_t side) { ShowHitEffect(HitLimb::Elbow, side); }
  void HitEffectKneeEvent(std::int32_t side) { ShowHitEffect(HitLimb::Knee, side); }
  void HitEffectFootEvent(std::int32_t side) { ShowHitEffect(HitLimb::Foot, side); }
  void FootStepEvent(std::int32_t foot) { OnFootStep.Raise(foot); }
  void LeftFootIKEvent() { isLeftFootIKActive = !isLeftFootIKActive; }
  void RightFootIKEvent() { isRightFootIKActive = !isRightFootIKActive; }
  void ToggleFeetIKEvent() { isLegsIKActive = !isLegsIKActive; }

  // The frame's step after animation: IK goals, idle blend steps and the random-idle countdown. Public so that
  // a benchmark can time it alone.
  void LateUpdate() override;

 protected:
  void Awake() override;
  // Advances the hit-reaction layer blends.
  void Update() override;
  void OnDestroy() override;

 private:
  // True when the animator declares the parameter; a missing one is logged once per controller.
  bool Has(int id, std::string_view name);
  void SetIntParameter(int id, std::string_view name, std::int32_t value);
  void SetFloatParameter(int id, std::string_view name, float value);
  void FireTrigger(int id, std::string_view name);
  const DromakAnimation* FindAnimation(DromakAnimationType type) const;
  void ApplyIK();
  void PlayRandomIdleVariation();
  void HitFrame(HitLimb limb, std::int32_t side);
  void ShowHitEffect(HitLimb limb, std::int32_t side);
  // Takes an instance of the template's class and subtype from the global pool, places it at the limb and
  // plays it, handing it back after its particle system's duration.
  void ShowEffect(const MPoolObject* effectTemplate, HitLimb limb, std::int32_t side);
  void StartBlend(LayerBlend& blend, std::int32_t layer);
  void StepBlend(LayerBlend& blend, float deltaTime);

  bool _fightAnimatorApplied = false;
  engine::Ref<engine::Transform> _transform;
  // The controller the missing parameters were logged for, and their ids.
  const void* loggedController_ = nullptr;
  std::vector<int> missingLogged_;
};
